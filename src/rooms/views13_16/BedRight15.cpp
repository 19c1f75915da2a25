/*
 * Sets up one drawer with default settings and the way to the tablet.
 */
#include "rooms/views13_16/BedRight15.h"

#include "rooms/views13_16/BedTabletDisp15.h"

void BedRight15::build() {
    addDrawer({});
    opens<BedTabletDisp15>("tablet");
}
