/*
 * Draws the glass, the lid and the phone from the game's progress before the base class loads; the
 * phone shows only between opening and taking.
 */
#include "rooms/views01_04/AirCleaner2.h"

#include "rooms/views01_04/AirCleanerInput2.h"

AirCleaner2::AirCleaner2()
    : Screen(Items::Phone, lockedBy<AirCleanerInput2>(Conditions::AirCleanerUnlocked, Conditions::AirCleanerOpened)) {}

void AirCleaner2::loadLayer() {
    showIf("glass", !used(Items::Hammer));
    showIf("shards", used(Items::Hammer));
    showIf("open", done(Conditions::AirCleanerOpened));
    showIf("item", done(Conditions::AirCleanerOpened) && !got(Items::Phone));
    Container::loadLayer();
}
