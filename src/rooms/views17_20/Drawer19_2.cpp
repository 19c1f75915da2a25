/*
 * One drawer, left at its default settings throughout.
 */
#include "rooms/views17_20/Drawer19_2.h"

void Drawer19_2::build() {
    addDrawer({});
}
