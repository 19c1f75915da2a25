/*
 * Each tap hides the next sheet, 1 to 3, and the hammer can be touched only after the third is
 * gone.
 */
#include "rooms/views09_12/ToiletPaper11.h"

namespace {
constexpr int SHEET_COUNT = 3;
}

void ToiletPaper11::build() {
    offers(Items::MorningHammer, "item");
    touchableIf("item", false);
    onTap("touch", [this] { pull(); });
}

void ToiletPaper11::pull() {
    playEffect(Sounds::BTN_CUTE, 0.2f);
    hide(std::to_string(++pulled_));
    if (pulled_ == SHEET_COUNT) {
        touchableIf("item", !got(Items::MorningHammer));
        hide("touch");
    }
}
