/*
 * Hides the lid on a tap; once it is hidden, further taps do nothing.
 */
#include "items/TeaCan.h"

#include "core/Sounds.h"

void TeaCan::build() {
    addOverlay(LAYER_NAME);
}

void TeaCan::tap() {
    if (engine::Node& lid = part("open"); lid.isVisible()) {
        playEffect(Sounds::TEACAN_OPEN);
        lid.setVisible(false);
    }
}
