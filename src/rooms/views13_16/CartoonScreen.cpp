/*
 * Plays the cartoon with "black" as its clock node. That node has an action for as long as the
 * cartoon runs, so a repeated loadLayer sees it and does not start a second round of drawing.
 */
#include "rooms/views13_16/CartoonScreen.h"

#include "rooms/views13_16/Cartoon.h"

void CartoonScreen::loadLayer() {
    engine::Widget& clock = node("black");
    if (!used(Items::EveningDvd)) {
        reveal("black");
    } else if (!clock.hasActions()) {
        cartoon::play(clock, [this](int button) {
            for (int picture = 1; picture <= cartoon::PICTURES; ++picture) {
                showIf(numbered("tv", picture), picture == button);
            }
            showIf("black", button == 0);
        });
    }
}
