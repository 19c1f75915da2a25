/*
 * Joins a dial-locked drawer to the bonsai above it, whose picture gives way to the rice scoop
 * once the scissors are used.
 */
#include "rooms/views13_16/Drawer13_1.h"

#include "rooms/views13_16/Bonsai13.h"
#include "rooms/views13_16/DrawerInput13_1.h"

void Drawer13_1::build() {
    addBay({.item = Items::ClockHand,
            .gate = lockedBy<DrawerInput13_1>(Conditions::EveningDrawer1Unlocked, Conditions::EveningDrawer1Opened)});
    opens<Bonsai13>("top");
    offers(Items::EveningRiceScoop, "item");
}

void Drawer13_1::loadLayer() {
    TvBoardDrawer::loadLayer();
    const bool cut = used(Items::EveningScissors);
    showIf("bonsai", !cut);
    // Once the scoop is taken, neither picture shows.
    showIf("item", cut && !got(Items::EveningRiceScoop));
}
