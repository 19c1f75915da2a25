/*
 * Links four spots of the picture to the close-ups of the tables, the bag and the pillows.
 */
#include "rooms/views01_04/Bed3.h"

#include "rooms/views01_04/BedCushion3.h"
#include "rooms/views01_04/BedLeftDrawer3.h"
#include "rooms/views01_04/BedRightDrawer3.h"
#include "rooms/views01_04/Woodbag3.h"

void Bed3::build() {
    opens<BedLeftDrawer3>("left");
    opens<BedRightDrawer3>("right");
    opens<Woodbag3>("bag");
    opens<BedCushion3>("bed");
}
