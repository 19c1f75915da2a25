/*
 * Shows "driver" until the scissors are used, then "item" until the screwdriver is taken.
 */
#include "rooms/views01_04/Bonsai1.h"

void Bonsai1::loadLayer() {
    showIf("item", used(Items::Scissors) && !got(Items::Screwdriver));
    showIf("driver", !used(Items::Scissors));
    showIf("tissue", !done(Conditions::TissuesPulled));
}
