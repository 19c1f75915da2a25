/*
 * Shows the knob picture while touched; moves are skipped, so it stays put.
 */
#include "rooms/views01_04/DoorKey3.h"

using namespace engine;

void DoorKey3::build() {
    node("touch").onTouch([this](TouchPhase phase, const Touch&) {
        if (phase != TouchPhase::Moved) {
            showIf("knob", phase == TouchPhase::Began);
        }
    });
}
