/*
 * Leads to the rack; the collectible and the diver show by what the player holds.
 */
#include "rooms/views13_16/Shower16.h"

#include "rooms/views13_16/ShowerRack16.h"

void Shower16::build() {
    opens<ShowerRack16>("touch");
}

void Shower16::loadLayer() {
    showIf("obj", !got(Items::Bonus10));
    showIf("diver", !got(Items::Extinguisher));
}
