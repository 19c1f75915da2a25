/*
 * Adds one drawer with the SD card, gated by WashbasinLeftInput12 through separate conditions for
 * unlocked and opened.
 */
#include "rooms/views09_12/WashbasinLeft12.h"

#include "rooms/views09_12/WashbasinLeftInput12.h"

void WashbasinLeft12::build() {
    addDrawer({.item = Items::SdCard,
               .gate = lockedBy<WashbasinLeftInput12>(Conditions::MorningWashbasinLeftUnlocked,
                                                      Conditions::MorningWashbasinLeftOpened)});
}
