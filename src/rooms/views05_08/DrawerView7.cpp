/*
 * Sends each touch area to its own drawer. The locks are dealt with there, not here.
 */
#include "rooms/views05_08/DrawerView7.h"

#include "rooms/views05_08/Drawer7_1.h"
#include "rooms/views05_08/Drawer7_2.h"
#include "rooms/views05_08/Drawer7_3.h"
#include "rooms/views05_08/Drawer7_4.h"

void DrawerView7::build() {
    opens<Drawer7_1>("touch_1");
    opens<Drawer7_2>("touch_2");
    opens<Drawer7_3>("touch_3");
    opens<Drawer7_4>("touch_4");
}
