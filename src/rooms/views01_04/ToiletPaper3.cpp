/*
 * Uncovers the spray by hiding one length of paper per tap, counted in pulled_.
 */
#include "rooms/views01_04/ToiletPaper3.h"

namespace {
constexpr int LENGTH_COUNT = 3;
}

void ToiletPaper3::build() {
    offers(Items::Spray, "item");
    // The spray cannot be taken through the paper; pull frees it after the last length.
    touchableIf("item", false);
    onTap("touch", [this] { pull(); });
}

void ToiletPaper3::pull() {
    playEffect(Sounds::BTN_CUTE, 0.2f);
    // The count rises first, so the first tap hides obj_1 and the third obj_3. The touch area then
    // goes, and no obj_4 is asked for.
    hide(numbered("obj_", ++pulled_));
    if (pulled_ == LENGTH_COUNT) {
        touchableIf("item", !got(Items::Spray));
        hide("touch");
    }
}
