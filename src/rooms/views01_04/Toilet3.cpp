/*
 * Links the toilet to its paper and its lid. Whether the lid is up is read from the picture "open"
 * itself, so no field or condition records it.
 */
#include "rooms/views01_04/Toilet3.h"

#include "rooms/views01_04/ToiletLid3.h"
#include "rooms/views01_04/ToiletPaper3.h"

void Toilet3::build() {
    opens<ToiletPaper3>("paper_touch");
    onTap("touch", [this] {
        if (node("open").isVisible()) {
            push<ToiletLid3>();
        } else {
            reveal("open");
            playEffect(Sounds::DOOR_CLOSE_LIGHT);
        }
    });
}

void Toilet3::loadLayer() {
    showIf("spray", !got(Items::Spray));
}
