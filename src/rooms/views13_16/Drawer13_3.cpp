/*
 * Runs a locked drawer over an open compartment, and keeps the knife's picture and touch in step
 * with both.
 */
#include "rooms/views13_16/Drawer13_3.h"

#include "rooms/views13_16/DrawerInput13_3.h"
#include "rooms/views13_16/DvdPlayer13.h"

void Drawer13_3::build() {
    opens<DvdPlayer13>("dvd");
    addBay({.item = Items::EveningHammer,
            .gate = lockedBy<DrawerInput13_3>(Conditions::EveningDrawer3Unlocked, Conditions::EveningDrawer3Opened)},
           [this] { showIf("knife", !got(Items::EveningKnife)); });
    offers(Items::EveningKnife, "knife");
    // The knife starts hidden; the callback passed to addBay shows it, unless it has already been
    // taken.
    hide("knife");
}

void Drawer13_3::loadLayer() {
    TvBoardDrawer::loadLayer();
    showIf("dvd", !used(Items::EveningDvd));
    showIf("black", !used(Items::EveningDvd));
}

// The open drawer hangs over the compartment.
void Drawer13_3::onDrawerMoves(bool opening) {
    TvBoardDrawer::onDrawerMoves(opening);
    // A taken knife must not become touchable again when the drawer closes.
    touchableIf("knife", !opening && !got(Items::EveningKnife));
}
