/*
 * Draws the tub's water through Onsen4::showWater(), and links to the bottles.
 */
#include "rooms/views01_04/Shower4.h"

#include "rooms/views01_04/Bottles4.h"
#include "rooms/views01_04/Onsen4.h"

void Shower4::build() {
    opens<Bottles4>("shampoo");
}

void Shower4::loadLayer() {
    Onsen4::showWater(node("water"));
}
