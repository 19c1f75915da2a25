/*
 * Adds one drawer with the tone arm, gated by WashbasinRightInput12 through separate conditions
 * for unlocked and opened.
 */
#include "rooms/views09_12/WashbasinRight12.h"

#include "rooms/views09_12/WashbasinRightInput12.h"

void WashbasinRight12::build() {
    addDrawer({.item = Items::ToneArm,
               .gate = lockedBy<WashbasinRightInput12>(Conditions::MorningWashbasinRightUnlocked,
                                                       Conditions::MorningWashbasinRightOpened)});
}
