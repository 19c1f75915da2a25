/*
 * Three touch spots lead on to the chest, the case and the door; no progress is read here.
 */
#include "rooms/views17_20/OverView19.h"

#include "rooms/views17_20/AttacheCase19.h"
#include "rooms/views17_20/Door19.h"
#include "rooms/views17_20/Drawer19.h"

void OverView19::build() {
    opens<Drawer19>("drawer");
    opens<AttacheCase19>("man");
    opens<Door19>("door");
}
