/*
 * The gate takes the key itself, not an unlocked condition.
 */
#include "rooms/views05_08/Drawer7_4.h"

#include "rooms/views05_08/DrawerKey7.h"

Drawer7_4::Drawer7_4()
    : Screen(Items::Whetstone, lockedBy<DrawerKey7>(Items::DiningKey, Conditions::DiningDrawer4Opened)) {}
