#include "rooms/views05_08/NabeLookdown7.h"

#include "rooms/views05_08/NabeComplate7.h"

#include <cmath>

using namespace engine;

namespace {
constexpr int LIFTED_Z = 10;
constexpr int RESTING_Z = 1;
} // namespace

void NabeLookdown7::build() {
    for (int number = 1; number <= PIECES; ++number) {
        Widget& each = piece(number);
        each.setVisible(!done(Conditions::HotPotFilled));
        each.onTouch([this, &each](TouchPhase phase, const Touch& touch) { onPieceTouch(each, phase, touch); });
    }
    opens<NabeComplate7>("center");
}

void NabeLookdown7::loadLayer() {
    const bool filled = done(Conditions::HotPotFilled);
    opaqueIf("nabe", !filled);
    showIf("key", !got(Items::DiningKey));
    for (int number = 1; number <= SECTIONS; ++number) {
        opaqueIf(numbered("nabe_", number), filled);
    }
}

void NabeLookdown7::onPieceTouch(Widget& piece, TouchPhase phase, const Touch& touch) {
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
void NabeLookdown7::putDown(Widget& piece) {
    const std::optional<int> into = canPut(piece.position());
    if (!into) {
        piece.setPosition(startPosition_);
        return;
    }
    Node& filling = section(*into);
    filling.setTag(filling.tag() + 1);
    if (filling.tag() == PER_SECTION) {
        filling.run(act::fadeIn(1));
    }
    piece.setTouchEnabled(false);
    if (clear()) {
        action();
    }
}

std::optional<int> NabeLookdown7::canPut(Vec2 position) const {
    for (int number = 1; number <= SECTIONS; ++number) {
        const Node& place = node<Node>(numbered("position_", number));
        const Vec2 offset = place.position() - position;
        const float half = place.size().width / 2;
        const bool inside = std::abs(offset.x) < half && std::abs(offset.y) < half;
        if (inside && section(number).opacity() == 0) {
            return number;
        }
    }
    return {};
}

bool NabeLookdown7::clear() const {
    for (int number = 1; number <= PIECES; ++number) {
        if (piece(number).isTouchEnabled()) {
            return false;
        }
    }
    return true;
}

void NabeLookdown7::action() {
    Timeline end;
    for (int number = 1; number <= PIECES; ++number) {
        end.add({piece(number), act::fadeOut(1)});
    }
    for (int number = 1; number <= SECTIONS; ++number) {
        end.add({section(number), act::fadeIn(1)});
    }
    end.add({node<Node>("nabe"), act::fadeOut(1)});
    reveal("center");
    complete(Conditions::HotPotFilled);
    play(Block::CutScene, end);
}
