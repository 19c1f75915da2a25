/*
 * The used hammer swaps the whole pot for the broken one and shows the disc half until it is
 * taken.
 */
#include "rooms/views09_12/TvBoard9_5.h"

#include "rooms/views09_12/Pot9.h"

void TvBoard9_5::build() {
    offers(Items::DiscHalf1, "disc");
    addBay({});
    opens<Pot9>("pot");
}

void TvBoard9_5::loadLayer() {
    const bool broken = used(Items::MorningHammer);
    showIf("broken", broken);
    showIf("whole", !broken);
    showIf("disc", broken && !got(Items::DiscHalf1));
}
