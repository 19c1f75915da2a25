/*
 * Adds the tablet's drawer and leads to the DVD player, whose spot goes once the DVD is used.
 */
#include "rooms/views09_12/TvBoard9_3.h"

#include "rooms/views09_12/DvdPlayer9.h"

void TvBoard9_3::build() {
    opens<DvdPlayer9>("dvd");
    addBay({.item = Items::Tablet});
}

void TvBoard9_3::loadLayer() {
    showIf("dvd", !used(Items::Dvd));
    showIf("black", !used(Items::Dvd));
}
