/*
 * Puts the teapot in a drawer behind a compass lock, and links "tablet" to the tablet's close-up.
 */
#include "rooms/views01_04/BedRightDrawer3.h"

#include "rooms/views01_04/BedRightDrawerInput3.h"
#include "rooms/views01_04/BedRightTablet3.h"

void BedRightDrawer3::build() {
    addDrawer(
        {.item = Items::Teapot,
         .gate = lockedBy<BedRightDrawerInput3>(Conditions::BedRightDrawerUnlocked, Conditions::BedRightDrawerOpened)});
    opens<BedRightTablet3>("tablet");
}
