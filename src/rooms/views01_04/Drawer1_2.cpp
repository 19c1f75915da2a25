/*
 * Starts with the hammer hidden and lets the bay's callback show it, unless it has been taken.
 */
#include "rooms/views01_04/Drawer1_2.h"

void Drawer1_2::build() {
    addBay({}, [this] { showIf("hammer", !got(Items::Hammer)); });
    offers(Items::Hammer, "hammer");
    hide("hammer");
}

void Drawer1_2::onDrawerMoves(bool opening) {
    TvBoardDrawer::onDrawerMoves(opening);
    // Touch stays off while the drawer is opening.
    touchableIf("hammer", !opening && !got(Items::Hammer));
}

void Drawer1_2::loadLayer() {
    showIf("bonsai", !used(Items::Scissors));
}
