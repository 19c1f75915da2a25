/*
 * Holds one drawer, with the paper crane, gated by the lock of cats.
 */
#include "rooms/views09_12/BedRight11.h"

#include "rooms/views09_12/BedRightInput11.h"

void BedRight11::build() {
    addDrawer(
        {.item = Items::PaperCrane,
         .gate = lockedBy<BedRightInput11>(Conditions::MorningBedRightUnlocked, Conditions::MorningBedRightOpened)});
}
