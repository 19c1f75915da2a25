/*
 * Taps move the cushions of either side. The handle starts hidden and shows once a right-hand move
 * succeeds with "right2" visible, unless already taken.
 */
#include "rooms/views09_12/Bed11.h"

#include "rooms/mechanisms/Cushions.h"

void Bed11::build() {
    offers(Items::RollerHandle, "item");
    hide("item");
    onTap("touch1", [this] { moveCushion(front(), "left"); });
    onTap("touch2", [this] {
        if (moveCushion(front(), "right") && node("right2").isVisible()) {
            showIf("item", !got(Items::RollerHandle));
        }
    });
}
