/*
 * Adds one bay that holds the wiper behind a lock solved in DrawerInput1, and redraws the tissues
 * from progress.
 */
#include "rooms/views01_04/Drawer1_3.h"

#include "rooms/views01_04/DrawerInput1.h"

void Drawer1_3::build() {
    addBay({.item = Items::Wiper,
            .gate = lockedBy<DrawerInput1>(Conditions::TvDrawerUnlocked, Conditions::TvDrawerOpened)});
}

void Drawer1_3::loadLayer() {
    TvBoardDrawer::loadLayer();
    showIf("tissue", !done(Conditions::TissuesPulled));
}
