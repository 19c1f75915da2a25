/*
 * Draws the clock from its conditions and, when it finds the clock unlocked but not yet fallen,
 * also plays the fall.
 */
#include "rooms/views13_16/Clock13.h"

#include "rooms/views13_16/ClockInput13.h"

void Clock13::build() {
    offers(Items::Shuriken, "item");
    opens<ClockInput13>("touch");
}

void Clock13::loadLayer() {
    const bool fallen = done(Conditions::ClockOpened);
    showIf("touch", !done(Conditions::ClockUnlocked));
    showIf("needle", used(Items::ClockHand));
    showIf("broken", fallen);
    showIf("item", fallen && !got(Items::Shuriken));
    // Also when the game stopped between the bells and the fall.
    if (done(Conditions::ClockUnlocked) && !fallen) {
        // Completed before the wait, so another loadLayer within that second finds the clock
        // fallen and does not start the fall twice.
        complete(Conditions::ClockOpened);
        after(1, [this] {
            reveal("item");
            reveal("broken");
            hide("touch");
            playEffect(Sounds::FALL);
        });
    }
}
