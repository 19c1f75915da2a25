/*
 * Shows the box shut, open with its panel screwed on, or open with the panel gone. Once the
 * screwdriver is used up, loading opens the box at once and gives the key two seconds later.
 */
#include "rooms/views01_04/AmenityBox4.h"

#include "rooms/views01_04/AmenityBoxLeft4.h"
#include "rooms/views01_04/AmenityBoxRight4.h"

void AmenityBox4::build() {
    onTap("touch", [this] {
        if (!node("open").isVisible()) {
            reveal("open");
            showInside();
            playEffect(Sounds::DOOR_CLOSE_LIGHT);
        }
    });
    opens<AmenityBoxLeft4>("left");
    opens<AmenityBoxRight4>("right");
}

void AmenityBox4::loadLayer() {
    if (used(Items::Screwdriver)) {
        hide("touch");
        reveal("open");
        if (!got(Items::ClosetKey)) {
            after(2, [this] {
                give(Items::ClosetKey);
                showInside();
            });
        }
    }
    showInside();
}

void AmenityBox4::showInside() const {
    const bool fastened = node("open").isVisible() && !used(Items::Screwdriver);
    for (const char* part : {"lid", "left", "right"}) {
        showIf(part, fastened);
    }
    int number = 0;
    // With the flags false, true, true, true, picture "1" is hidden and "2" to "4" show, as long
    // as the panel is fastened.
    for (const bool screwIn : currentScrewFlgs) {
        showIf(std::to_string(++number), fastened && screwIn);
    }
    showIf("open/key", !got(Items::ClosetKey));
}
