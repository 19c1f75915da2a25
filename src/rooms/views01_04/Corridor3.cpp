/*
 * Leads from the corridor to four close-ups, and redraws the closet and the heater from the
 * progress made there on each load.
 */
#include "rooms/views01_04/Corridor3.h"

#include "rooms/views01_04/Closet3.h"
#include "rooms/views01_04/Door3.h"
#include "rooms/views01_04/ToiletView3.h"
#include "rooms/views01_04/WaterHeater3.h"

void Corridor3::build() {
    opens<Closet3>("left");
    opens<ToiletView3>("right");
    opens<WaterHeater3>("switch");
    opens<Door3>("door");
}

void Corridor3::loadLayer() {
    showIf("open", used(Items::ClosetKey));
    showIf("heater", done(Conditions::WaterHeaterUnlocked));
}
