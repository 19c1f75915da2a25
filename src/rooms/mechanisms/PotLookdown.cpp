/*
 * Drags pieces into the portions of a pot until none is left outside. On release putDown() asks
 * canPut() for a portion, counts the piece in that portion's tag and switches the piece's touch
 * off, which is how clear() knows that it is in. After the last piece action() fades over to the
 * filled pot and records the condition, from which build() and loadLayer() set the filled look at
 * a later visit.
 */
#include "rooms/mechanisms/PotLookdown.h"

#include <cmath>

using namespace engine;

namespace {
constexpr int LIFTED_Z = 10;
constexpr int RESTING_Z = 1;
} // namespace

bool inDropSquare(const Node& place, Vec2 point) {
    // The edge is outside: for a width of 80, an offset of 39 on both axes is in, one of 40 is
    // not.
    const Vec2 offset = place.position() - point;
    const float half = place.size().width / 2;
    return std::abs(offset.x) < half && std::abs(offset.y) < half;
}

void PotLookdown::build() {
    for (int number = 1; number <= PIECES; ++number) {
        Widget& each = piece(number);
        each.setVisible(!done(filled_));
        each.onTouch([this, &each](TouchPhase phase, const Touch& touch) { onPieceTouch(each, phase, touch); });
    }
}

void PotLookdown::loadLayer() {
    const bool filled = done(filled_);
    opaqueIf("nabe", !filled);
    showIf("key", keyShown());
    for (int number = 1; number <= SECTIONS; ++number) {
        opaqueIf(numbered("nabe_", number), filled);
    }
}

void PotLookdown::onPieceTouch(Widget& piece, TouchPhase phase, const Touch& touch) {
    const Vec2 finger = root().toWorld().inverse().apply(touch.location);
    if (phase == TouchPhase::Began) {
        startPosition_ = piece.position();
        touchOffset_ = finger - piece.position();
        piece.setLocalZ(LIFTED_Z);
    } else if (phase == TouchPhase::Moved) {
        piece.setPosition(finger - touchOffset_);
    } else {
        piece.setLocalZ(RESTING_Z);
        putDown(piece);
    }
}

// A piece stays where it was let go: the pot is not tidied.
void PotLookdown::putDown(Widget& piece) {
    const std::optional<int> into = canPut(piece.position());
    if (!into) {
        // Dropped outside the places, or on a full portion, the piece returns to where this drag
        // began.
        piece.setPosition(startPosition_);
        return;
    }
    Node& filling = section(*into);
    filling.setTag(filling.tag() + 1);
    // The third piece fades the portion in, and canPut() passes over a portion whose opacity is no
    // longer 0.
    if (filling.tag() == PER_SECTION) {
        filling.run(act::fadeIn(1));
    }
    piece.setTouchEnabled(false);
    if (clear()) {
        action();
    }
}

std::optional<int> PotLookdown::canPut(Vec2 position) const {
    for (int number = 1; number <= SECTIONS; ++number) {
        if (inDropSquare(node<Node>(numbered("position_", number)), position) && section(number).opacity() == 0) {
            return number;
        }
    }
    return {};
}

bool PotLookdown::clear() const {
    for (int number = 1; number <= PIECES; ++number) {
        if (piece(number).isTouchEnabled()) {
            return false;
        }
    }
    return true;
}

void PotLookdown::action() {
    Timeline end;
    for (int number = 1; number <= PIECES; ++number) {
        end.add({piece(number), act::fadeOut(1)});
    }
    for (int number = 1; number <= SECTIONS; ++number) {
        end.add({section(number), act::fadeIn(1)});
    }
    end.add({node<Node>("nabe"), act::fadeOut(1)});
    reveal("center");
    complete(filled_);
    play(whileFilling_, end);
}
