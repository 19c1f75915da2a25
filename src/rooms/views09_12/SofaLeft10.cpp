/*
 * Lifts a cushion on a tap and uncovers the tape holder unless it is already taken.
 */
#include "rooms/views09_12/SofaLeft10.h"

void SofaLeft10::build() {
    offers(Items::TapeHolder, "item");
    onTap("touch", [this] {
        hide("obj");
        hide("touch");
        showIf("item", !got(Items::TapeHolder));
        playEffect(Sounds::CUSHION, 0.5f);
    });
}
