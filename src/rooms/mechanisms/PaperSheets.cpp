/*
 * Each tap hides the next numbered sheet; the last one frees the item and retires the tap area.
 */
#include "rooms/mechanisms/PaperSheets.h"

void PaperSheets::build() {
    offers(item_, "item");
    touchableIf("item", false);
    onTap("touch", [this] { pull(); });
}

void PaperSheets::pull() {
    playEffect(Sounds::BTN_CUTE, 0.2f);
    hide(std::to_string(++pulled_));
    if (pulled_ == sheets_) {
        touchableIf("item", !got(item_));
        hide("touch");
    }
}
