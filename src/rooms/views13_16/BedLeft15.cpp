/*
 * Sets up one drawer behind the digit panel, with separate conditions for its being unlocked and
 * opened, and the way to the telephone.
 */
#include "rooms/views13_16/BedLeft15.h"

#include "rooms/views13_16/BedLeftInput15.h"
#include "rooms/views13_16/Telephone15.h"

void BedLeft15::build() {
    addDrawer({.item = Items::Bonus7,
               .gate = lockedBy<BedLeftInput15>(Conditions::EveningBedLeftUnlocked, Conditions::EveningBedLeftOpened),
               .spotStaysWhenShut = true,
               .bonus = true});
    opens<Telephone15>("phone");
}
