/*
 * Puts the match stick in a drawer that the symbol lock gates, and opens the telephone from the
 * same table.
 */
#include "rooms/views09_12/BedLeft11.h"

#include "rooms/views09_12/BedLeftInput11.h"
#include "rooms/views09_12/BedLeftTelephone11.h"

void BedLeft11::build() {
    addDrawer({.item = Items::MorningMatchStick,
               .gate = lockedBy<BedLeftInput11>(Conditions::MorningBedLeftUnlocked, Conditions::MorningBedLeftOpened)});
    opens<BedLeftTelephone11>("phone");
}
