/*
 * Leads by tap to the table seen from above, until the match stick is held.
 */
#include "rooms/views05_08/TableLeft5.h"

#include "rooms/views05_08/TableLeftLookdown5.h"

void TableLeft5::build() {
    opens<TableLeftLookdown5>("touch");
}

void TableLeft5::loadLayer() {
    // Comes first, because a stick handed over here must already count in the two lines below.
    giveOwedMatchStick();
    showIf("touch", !got(Items::DiningMatchStick));
    showIf("match", !got(Items::DiningMatchStick));
    showIf("man", used(Items::Spatula));
    showIf("juice", !used(Items::Straw));
    showIf("straw", used(Items::Straw));
}
