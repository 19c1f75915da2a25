/*
 * Each of the four numbered touch areas flips the visibility of its own picture, so a second tap
 * undoes the first.
 */
#include "rooms/views09_12/TeaCup10.h"

namespace {
constexpr int CUP_COUNT = 4;
}

void TeaCup10::build() {
    for (int cup = 1; cup <= CUP_COUNT; ++cup) {
        onTap(numbered("touch_", cup), [this, cup] {
            engine::Node& picture = node<engine::Node>(numbered("obj_", cup));
            picture.setVisible(!picture.isVisible());
            playEffect(Sounds::BTN_CUTE, 0.2f);
        });
    }
}
