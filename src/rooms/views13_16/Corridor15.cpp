/*
 * Leads to the corridor's close-ups and switches between two states by whether the shuriken has
 * been used. The touch areas of the hatch and of the ninja are never shown together, so only one
 * of those two close-ups can be reached at a time.
 */
#include "rooms/views13_16/Corridor15.h"

#include "rooms/views13_16/Ceiling15.h"
#include "rooms/views13_16/Closet15.h"
#include "rooms/views13_16/Door15.h"
#include "rooms/views13_16/NinjaBack15.h"
#include "rooms/views13_16/SwitchView15.h"
#include "rooms/views13_16/ToiletView15.h"

void Corridor15::build() {
    opens<NinjaBack15>("ninja_touch");
    opens<Ceiling15>("ceiling");
    opens<ToiletView15>("toilet");
    opens<Door15>("door");
    opens<SwitchView15>("switch");
    opens<Closet15>("chest");
}

void Corridor15::loadLayer() {
    const bool fallen = used(Items::Shuriken);
    showIf("remocon", fallen && !got(Items::EveningRemote));
    showIf("ninja", fallen);
    showIf("ninja_hole", !fallen);
    showIf("ninja_touch", fallen);
    showIf("ceiling", !fallen);
}
