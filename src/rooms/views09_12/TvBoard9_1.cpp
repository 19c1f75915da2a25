/*
 * Adds the corkscrew's drawer and leads to the record player, whose lever shows once the tone arm
 * is used.
 */
#include "rooms/views09_12/TvBoard9_1.h"

#include "rooms/views09_12/Recoder9.h"

void TvBoard9_1::build() {
    addBay({.item = Items::MorningCorkscrew});
    opens<Recoder9>("record");
}

void TvBoard9_1::loadLayer() {
    showIf("lever", used(Items::ToneArm));
}
