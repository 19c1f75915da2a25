/*
 * A container for the pen, gated by its lock's close-up.
 */
#include "rooms/views05_08/Drawer7_3.h"

#include "rooms/views05_08/DrawerInput7_3.h"

Drawer7_3::Drawer7_3()
    : Screen(Items::Pen, lockedBy<DrawerInput7_3>(Conditions::DiningDrawer3Unlocked, Conditions::DiningDrawer3Opened)) {
}
