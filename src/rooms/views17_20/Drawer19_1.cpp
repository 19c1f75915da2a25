/*
 * One drawer with no item, gate or bonus set.
 */
#include "rooms/views17_20/Drawer19_1.h"

void Drawer19_1::build() {
    addDrawer({});
}
