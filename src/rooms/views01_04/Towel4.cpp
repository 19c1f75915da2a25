/*
 * Turns drags into moves of a TowelStack. The pictures never change places for good: a dropped one
 * goes home, and a move that the stack accepts only changes which pictures loadLayer shows. The
 * stack decides what may be lifted and where it may lie, while this class handles positions and
 * touches.
 */
#include "rooms/views01_04/Towel4.h"

using namespace engine;

namespace {
constexpr float REACH = 60;
constexpr int RESTING_Z = 1;
constexpr int LIFTED_Z = 10;
} // namespace

void Towel4::build() {
    offers(Items::TeaCan, "can");
    for (std::size_t place = 0; place < TowelStack::PLACES; ++place) {
        // The homes are read before a drag can shift a picture; putDown and canPut both rely on
        // them.
        homes_[place] = towel(place).position();
        towel(place).onTouch(
            [this, place](TouchPhase phase, const Touch& touch) { onTowelTouch(place, phase, touch); });
    }
}

void Towel4::loadLayer() {
    for (std::size_t place = 0; place < TowelStack::PLACES; ++place) {
        towel(place).setVisible(stack_.holds(place));
    }
    touchableIf("can", stack_.isCanFree() && !got(Items::TeaCan));
}

void Towel4::onTowelTouch(std::size_t place, TouchPhase phase, const Touch& touch) {
    // Tested in each phase, so a towel with others on it neither rises nor follows the finger.
    if (!stack_.canLift(place)) {
        return;
    }
    if (phase == TouchPhase::Began) {
        towel(place).setLocalZ(LIFTED_Z);
    } else if (phase == TouchPhase::Moved) {
        // The touch comes in world coordinates, and the inverse transform brings it into the
        // root's own.
        towel(place).setPosition(root().toWorld().inverse().apply(touch.location));
    } else {
        putDown(place);
    }
}

void Towel4::putDown(std::size_t from) {
    Widget& lifted = towel(from);
    // Read before the picture is sent home, or the drop point would be lost.
    const auto to = canPut(lifted.position());
    lifted.setLocalZ(RESTING_Z);
    lifted.setPosition(homes_[from]);
    // An empty place within reach is not enough: move may still refuse it for want of support, and
    // the towel is then simply back home.
    if (to && stack_.move(from, *to)) {
        loadLayer();
    }
}

std::optional<std::size_t> Towel4::canPut(Vec2 point) const {
    for (std::size_t place = 0; place < TowelStack::PLACES; ++place) {
        const Vec2 offset = homes_[place] - point;
        // The reach is a square with its edge left out: 59 off on both axes fits, 60 on one does
        // not. The towel's own place still counts as held and is passed over.
        if (!stack_.holds(place) && std::abs(offset.x) < REACH && std::abs(offset.y) < REACH) {
            return place;
        }
    }
    return {};
}
