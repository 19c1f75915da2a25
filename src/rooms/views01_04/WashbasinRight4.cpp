/*
 * Holds the bottle opener in a drawer that stays shut until WashbasinRightInput4 sets
 * WashbasinRightUnlocked.
 */
#include "rooms/views01_04/WashbasinRight4.h"

#include "rooms/views01_04/WashbasinRightInput4.h"

void WashbasinRight4::build() {
    addDrawer(
        {.item = Items::BottleOpener,
         .gate = lockedBy<WashbasinRightInput4>(Conditions::WashbasinRightUnlocked, Conditions::WashbasinRightOpened)});
}
