/*
 * Puts the iron in a drawer behind a dial lock, and links "phone" to the telephone's close-up.
 */
#include "rooms/views01_04/BedLeftDrawer3.h"

#include "rooms/views01_04/BedLeftDrawerInput3.h"
#include "rooms/views01_04/BedLeftTelephone3.h"

void BedLeftDrawer3::build() {
    addDrawer(
        {.item = Items::Iron,
         .gate = lockedBy<BedLeftDrawerInput3>(Conditions::BedLeftDrawerUnlocked, Conditions::BedLeftDrawerOpened)});
    opens<BedLeftTelephone3>("phone");
}
