/*
 * Lets an item behind a painting be pulled out by dragging its spot down. Tilting the painting
 * shows the spot at rest, if the item is not yet taken. The touch handler moves the spot with the
 * finger and picks the item up once it is below the line.
 */
#include "rooms/common/PaintingStash.h"

#include "core/GameManager.h"
#include "core/Progress.h"
#include "core/SoundManager.h"
#include "scene/ObjectLayer.h"

#include <algorithm>

using namespace engine;

namespace {
constexpr float TILT = 20;
constexpr float HIGHEST_Y = 465;
constexpr float REST_Y = 365;
constexpr float TAKEN_Y = 265;
} // namespace

PaintingStash::PaintingStash(Node& painting, Widget& spot, Items item) : painting_(painting), spot_(spot), item_(item) {
    spot_.setVisible(false);
    spot_.onTouch([this](TouchPhase phase, const Touch&) { pull(phase); });
}

void PaintingStash::tilt() {
    painting_.setRotation(TILT);
    spot_.setVisible(!got(item_));
    spot_.setY(REST_Y);
    playEffect(Sounds::ART_TAP);
}

void PaintingStash::pull(TouchPhase phase) {
    if (!spot_.isVisible()) {
        return;
    }
    const float fingerY = GameManager::getInstance()->touchPoint.y;
    if (phase == TouchPhase::Began) {
        // Keeps the spot from jumping to the finger. Gripped at 350 while it rests at 365, the
        // offset is 15, so the item comes free once the finger is below 250.
        dragOffset_ = spot_.y() - fingerY;
    } else if (phase == TouchPhase::Moved && dragOffset_) {
        spot_.setY(std::min(fingerY + *dragOffset_, HIGHEST_Y));
        if (spot_.y() >= TAKEN_Y) {
            return;
        }
        if (ObjectLayer::pickUp(item_)) {
            spot_.setVisible(false);
        } else {
            // A full bar leaves it behind the painting, until another touch tries again.
            spot_.setY(REST_Y);
            dragOffset_.reset();
        }
    } else {
        // Moves that follow a failed pick-up land here too, since the offset is gone.
        spot_.setY(REST_Y);
    }
}
