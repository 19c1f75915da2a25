/*
 * Opens the corridor's four places and shows their progress from afar: the roller removes the
 * dirt, the hanger the clothes, while "set" follows the switches and "str" the water heater.
 */
#include "rooms/views09_12/Corridor11.h"

#include "rooms/views09_12/ChestView11.h"
#include "rooms/views09_12/Door11.h"
#include "rooms/views09_12/SwitchView11.h"
#include "rooms/views09_12/ToiletView11.h"

void Corridor11::build() {
    opens<ChestView11>("left");
    opens<ToiletView11>("right");
    opens<SwitchView11>("switch");
    opens<Door11>("door");
}

void Corridor11::loadLayer() {
    showIf("dirt", !used(Items::Roller));
    showIf("wear", !used(Items::Hanger));
    showIf("set", done(Conditions::MorningSwitchUnlocked));
    showIf("str", done(Conditions::MorningWaterHeaterUnlocked));
}
