#include "rooms/views01_04/Drawer1_5.h"

#include "rooms/views01_04/CupLookdown1.h"

void Drawer1_5::build() {
    addBay({.lookInside = push<CupLookdown1>});
}

void Drawer1_5::loadLayer() {
    showIf("disc", used(Items::Disc));
}
