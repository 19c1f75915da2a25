/*
 * Offers the screwdriver, which is shown only between the use of the scissors and its own pick-up.
 */
#include "rooms/views01_04/Drawer1_1.h"

#include "rooms/views01_04/Bonsai1.h"

void Drawer1_1::build() {
    addBay({});
    opens<Bonsai1>("top");
    offers(Items::Screwdriver, "driver");
}

void Drawer1_1::loadLayer() {
    showIf("bonsai", !used(Items::Scissors));
    showIf("driver", used(Items::Scissors) && !got(Items::Screwdriver));
}
