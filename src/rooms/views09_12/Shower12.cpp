/*
 * Opens the rack and shows the soap until it is taken.
 */
#include "rooms/views09_12/Shower12.h"

#include "rooms/views09_12/ShowerRack12.h"

void Shower12::build() {
    opens<ShowerRack12>("touch");
}

void Shower12::loadLayer() {
    showIf("soup", !got(Items::Soap));
}
