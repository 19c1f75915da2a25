/*
 * Lifts a cushion on a tap, with nothing to collect.
 */
#include "rooms/views09_12/SofaRight10.h"

void SofaRight10::build() {
    onTap("touch", [this] {
        hide("obj");
        hide("touch");
        playEffect(Sounds::CUSHION, 0.5f);
    });
}
