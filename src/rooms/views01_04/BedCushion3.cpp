#include "rooms/views01_04/BedCushion3.h"

void BedCushion3::build() {
    offers(Items::Binoculars, "item");
    hide("item");
    onTap("left", [this] {
        movePillow("l");
        showIf("item", node("l2").isVisible() && !got(Items::Binoculars));
    });
    onTap("right", [this] { movePillow("r"); });
}

// The strap that peeks out from under the left pillow goes with the binoculars.
void BedCushion3::loadLayer() {
    for (const char* strap : {"strap", "l1/strap"}) {
        showIf(strap, !got(Items::Binoculars));
    }
}

void BedCushion3::movePillow(std::string_view side) {
    for (const int step : {1, 2}) {
        if (engine::Widget& picture = node(numbered(side, step)); !picture.isVisible()) {
            picture.setVisible(true);
            playEffect(Sounds::CUSHION, 0.5f);
            return;
        }
    }
}
