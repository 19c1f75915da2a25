/*
 * Sends a tap to the working lever or to the empty socket, depending on whether the lever's
 * picture is shown, which loadLayer() derives from the used tone arm.
 */
#include "rooms/views09_12/Recoder9.h"

#include "rooms/views09_12/RecoderLever9.h"
#include "rooms/views09_12/RecoderLeverSet9.h"

void Recoder9::build() {
    onTap("touch", [this] {
        if (node("lever").isVisible()) {
            push<RecoderLever9>();
        } else {
            push<RecoderLeverSet9>();
        }
    });
}

void Recoder9::loadLayer() {
    showIf("lever", used(Items::ToneArm));
}
