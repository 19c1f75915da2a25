/*
 * Adds a bay whose inside has its own close-up, and links to the record player.
 */
#include "rooms/views01_04/Drawer1_5.h"

#include "rooms/views01_04/CupLookdown1.h"
#include "rooms/views01_04/RecordView1.h"

void Drawer1_5::build() {
    addBay({.lookInside = push<CupLookdown1>});
    opens<RecordView1>("record");
}

void Drawer1_5::loadLayer() {
    showIf("disc", used(Items::Disc));
}
