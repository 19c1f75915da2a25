/*
 * One drawer holding the meat, gated by its lock's close-up.
 */
#include "rooms/views05_08/Drawer7_2.h"

#include "rooms/views05_08/DrawerInput7_2.h"

void Drawer7_2::build() {
    addDrawer({.item = Items::Meat,
               .gate = lockedBy<DrawerInput7_2>(Conditions::DiningDrawer2Unlocked, Conditions::DiningDrawer2Opened)});
}
