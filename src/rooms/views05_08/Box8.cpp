/*
 * Leads a tap to the lock, or to the contents once unlocked. What has been taken stays hidden.
 */
#include "rooms/views05_08/Box8.h"

#include "rooms/views05_08/BoxInput8.h"

void Box8::build() {
    onTap("touch", [this] { done(Conditions::DiningBoxUnlocked) ? open() : push<BoxInput8>(); });
    offers(Items::DiningTongs, "item");
    offers(Items::Chopsticks, "item2");
    // The box starts shut at every visit.
    hide("item");
    hide("item2");
}

void Box8::loadLayer() {
    if (done(Conditions::DiningBoxUnlocked) && !done(Conditions::DiningBoxOpened)) {
        // Recorded before the delay, so the lid opens by itself only once; later visits need a
        // tap.
        complete(Conditions::DiningBoxOpened);
        after(1, [this] { open(); });
    }
}

void Box8::open() {
    hide("touch");
    reveal("open");
    showIf("item", !got(Items::DiningTongs));
    showIf("item2", !got(Items::Chopsticks));
    playEffect(Sounds::DOOR_OPEN_LIGHT);
}
