/*
 * Holds the bath bomb in a drawer that WashbasinLeftKey4 unlocks with the key, and leads to the
 * amenity box and the towels. The towels are hidden while the drawer opens and return as it
 * closes.
 */
#include "rooms/views01_04/WashbasinLeft4.h"

#include "rooms/views01_04/AmenityBox4.h"
#include "rooms/views01_04/Towel4.h"
#include "rooms/views01_04/WashbasinLeftKey4.h"

void WashbasinLeft4::build() {
    addDrawer(
        {.item = Items::BathBomb, .gate = lockedBy<WashbasinLeftKey4>(Items::Key, Conditions::WashbasinLeftOpened)});
    opens<AmenityBox4>("box");
    opens<Towel4>("towel");
}

void WashbasinLeft4::loadLayer() {
    // The base draws the drawer's own state, which this override would otherwise drop.
    DrawerSet::loadLayer();
    showIf("open_box", used(Items::Screwdriver));
}
