/*
 * Opens the fireplace and the two sofas, and draws the fire until the glass of water has been
 * used.
 */
#include "rooms/views09_12/Balcony10.h"

#include "rooms/views09_12/FireplaceWhite10.h"
#include "rooms/views09_12/SofaLeft10.h"
#include "rooms/views09_12/SofaRight10.h"

void Balcony10::build() {
    opens<FireplaceWhite10>("fireplace");
    opens<SofaLeft10>("left");
    opens<SofaRight10>("right");
}

void Balcony10::loadLayer() {
    showIf("fire", !used(Items::GlassOfWater));
}
