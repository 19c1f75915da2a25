/*
 * One bonus drawer waits behind the symbol dials, while the kettle is offered apart from that gate
 * and so does not depend on the lock.
 */
#include "rooms/views13_16/WashbasinRight16.h"

#include "rooms/views13_16/WashbasinRightInput16.h"

void WashbasinRight16::build() {
    addDrawer({.item = Items::Bonus1,
               .gate = lockedBy<WashbasinRightInput16>(Conditions::EveningWashbasinRightUnlocked,
                                                       Conditions::EveningWashbasinRightOpened),
               .bonus = true});
    offers(Items::EmptyKettle, "kettle");
}
