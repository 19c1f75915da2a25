/*
 * The paper waits behind the keyhole, and the opening has its own condition.
 */
#include "rooms/views17_20/Drawer19_4.h"

#include "rooms/views17_20/DrawerKey19.h"

Drawer19_4::Drawer19_4()
    : Screen(Items::Paper, lockedBy<DrawerKey19>(Items::EveningKey, Conditions::EveningDiningDrawerOpened)) {}
