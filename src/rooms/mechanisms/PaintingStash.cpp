/*
 * Lets an item be dragged down from behind a painting. The constructor reads the layout's marks
 * once and hides the spot; tilt() shows it at its resting place unless the item is already got.
 * From then on pull() follows the finger, and each drag ends in a pick-up or back at rest.
 */
#include "rooms/mechanisms/PaintingStash.h"

#include "core/Progress.h"
#include "core/SoundManager.h"
#include "scene/ObjectLayer.h"

#include <algorithm>

using namespace engine;

namespace {
float markOf(const Node& owner, std::string_view word, float (Node::*value)() const) {
    return (owner.parent()->child(owner.name() + '.' + std::string(word)).*value)();
}
} // namespace

PaintingStash::PaintingStash(Node& painting, Widget& spot, Items item)
    : painting_(painting), spot_(spot), item_(item), tilt_(markOf(painting, "tilt", &Node::rotation)),
      restY_(markOf(spot, "rest", &Node::y)), topY_(markOf(spot, "top", &Node::y)),
      takenY_(markOf(spot, "taken", &Node::y)) {
    spot_.setVisible(false);
    spot_.onTouch([this](TouchPhase phase, const Touch& touch) { pull(phase, touch.location); });
}

void PaintingStash::tilt() {
    painting_.setRotation(tilt_);
    spot_.setVisible(!got(item_));
    spot_.setY(restY_);
    playEffect(Sounds::ART_TAP);
}

void PaintingStash::pull(TouchPhase phase, Vec2 finger) {
    if (!spot_.isVisible()) {
        return;
    }
    const float fingerY = spot_.parent()->toWorld().inverse().apply(finger).y;
    if (phase == TouchPhase::Began) {
        // Keeps the item from jumping to the finger: with the item at 300 and the finger at 280,
        // the offset is 20, and a finger at 250 puts the item at 270.
        dragOffset_ = spot_.y() - fingerY;
    } else if (phase == TouchPhase::Moved && dragOffset_) {
        spot_.setY(std::min(fingerY + *dragOffset_, topY_));
        if (spot_.y() >= takenY_) {
            return;
        }
        if (ObjectLayer::pickUp(item_)) {
            spot_.setVisible(false);
        } else {
            // A full bar leaves it behind the painting, until another touch tries again.
            spot_.setY(restY_);
            // Without an offset, further moves of this touch take the last branch and leave the
            // item at rest.
            dragOffset_.reset();
        }
    } else {
        spot_.setY(restY_);
    }
}
