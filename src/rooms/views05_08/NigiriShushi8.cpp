/*
 * Lets each nigiri be dragged upward from its resting height, which is captured when the view is
 * built.
 */
#include "rooms/views05_08/NigiriShushi8.h"

#include <algorithm>

using namespace engine;

void NigiriShushi8::build() {
    for (int piece = 1; piece <= 6; ++piece) {
        Widget& nigiri = node(numbered("obj_", piece));
        nigiri.onTouch([this, &nigiri, restY = nigiri.y()](TouchPhase phase, const Touch& touch) {
            lift(nigiri, restY, phase, touch);
        });
    }
}

// A piece only rises, and falls back as soon as it is let go.
void NigiriShushi8::lift(Widget& piece, float restY, TouchPhase phase, const Touch& touch) {
    const float fingerY = front().toWorld().inverse().apply(touch.location).y;
    if (phase == TouchPhase::Began) {
        dragOffsetY = piece.y() - fingerY;
    } else if (phase == TouchPhase::Moved) {
        // With a rest at 200 and a touch at 180 the offset is 20: a finger at 230 lifts to 250,
        // one at 150 leaves 200.
        piece.setY(std::max(restY, fingerY + dragOffsetY));
    } else {
        piece.setY(restY);
    }
}
