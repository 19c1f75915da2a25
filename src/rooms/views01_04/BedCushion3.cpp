#include "rooms/views01_04/BedCushion3.h"

#include "rooms/mechanisms/Cushions.h"

void BedCushion3::build() {
    offers(Items::Binoculars, "item");
    hide("item");
    onTap("left", [this] {
        moveCushion(front(), "l");
        showIf("item", node("l2").isVisible() && !got(Items::Binoculars));
    });
    onTap("right", [this] { moveCushion(front(), "r"); });
}

// The strap that peeks out from under the left pillow goes with the binoculars.
void BedCushion3::loadLayer() {
    for (const char* strap : {"strap", "l1/strap"}) {
        showIf(strap, !got(Items::Binoculars));
    }
}
