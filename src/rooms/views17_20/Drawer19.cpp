/*
 * Each touch spot opens a drawer screen of its own; locks and contents are settled in those
 * screens, not here.
 */
#include "rooms/views17_20/Drawer19.h"

#include "rooms/views17_20/Drawer19_1.h"
#include "rooms/views17_20/Drawer19_2.h"
#include "rooms/views17_20/Drawer19_3.h"
#include "rooms/views17_20/Drawer19_4.h"

void Drawer19::build() {
    opens<Drawer19_1>("touch_1");
    opens<Drawer19_2>("touch_2");
    opens<Drawer19_3>("touch_3");
    opens<Drawer19_4>("touch_4");
}
