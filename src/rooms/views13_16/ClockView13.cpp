/*
 * Shows the clock's state from further off, using the same conditions as the close-up that a touch
 * opens.
 */
#include "rooms/views13_16/ClockView13.h"

#include "rooms/views13_16/Clock13.h"

void ClockView13::build() {
    opens<Clock13>("touch");
}

void ClockView13::loadLayer() {
    const bool fallen = done(Conditions::ClockOpened);
    showIf("needle", used(Items::ClockHand));
    showIf("down", fallen);
    showIf("shuriken", fallen && !got(Items::Shuriken));
}
