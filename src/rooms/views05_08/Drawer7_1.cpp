/*
 * One drawer holding the ice pick, gated by its lock's close-up.
 */
#include "rooms/views05_08/Drawer7_1.h"

#include "rooms/views05_08/DrawerInput7_1.h"

void Drawer7_1::build() {
    addDrawer({.item = Items::IcePick,
               .gate = lockedBy<DrawerInput7_1>(Conditions::DiningDrawer1Unlocked, Conditions::DiningDrawer1Opened)});
}
