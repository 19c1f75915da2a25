/*
 * Swaps the picture and shows two overlay parts; further taps set the same state again.
 */
#include "items/Lighter.h"

void Lighter::build() {
    addOverlay(LAYER_NAME);
}

void Lighter::tap() {
    loadTexture("Lighter_open.png");
    part("obj").setVisible(true);
    part("particle").setVisible(true);
}
