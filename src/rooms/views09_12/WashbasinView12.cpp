/*
 * Leads to the counter and both cabinets, and repeats the counter's two details, which appear once
 * the faucet and SD card are used.
 */
#include "rooms/views09_12/WashbasinView12.h"

#include "rooms/views09_12/Washbasin12.h"
#include "rooms/views09_12/WashbasinLeft12.h"
#include "rooms/views09_12/WashbasinRight12.h"

void WashbasinView12::build() {
    opens<Washbasin12>("chair");
    opens<WashbasinLeft12>("touch");
    opens<WashbasinRight12>("right");
}

void WashbasinView12::loadLayer() {
    showIf("faucet", used(Items::Faucet));
    showIf("disp", used(Items::SdCard));
}
