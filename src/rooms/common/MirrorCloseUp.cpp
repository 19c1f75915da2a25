/*
 * Touches only store where the finger is, and each update decides from that whether the item is
 * held up. It then shows the item either at the finger or in the bar, so the two never show it at
 * once.
 */
#include "rooms/common/MirrorCloseUp.h"

#include "core/GameManager.h"
#include "core/ItemManager.h"

using namespace engine;

namespace {
// Below this band lies the footer, above it the top of the screen.
constexpr float LOWEST = 80;
constexpr float HIGHEST = 1100;
} // namespace

MirrorCloseUp::~MirrorCloseUp() {
    // Leaving while the item is held up would otherwise keep it hidden in the bar.
    ItemManager::getInstance()->setVisible(item_, true);
}

void MirrorCloseUp::init() {
    CloseUp::init();
    scheduleUpdate();
}

void MirrorCloseUp::touch(Vec2 /*point*/) {
    finger_ = GameManager::getInstance()->touchPoint - Vec2{0, PICTURE_Y};
}

bool MirrorCloseUp::isHeldUp() const {
    return selected(item_) && finger_ && finger_->y > LOWEST && finger_->y < HIGHEST && !isCovered();
}

void MirrorCloseUp::update(float /*seconds*/) {
    const bool heldUp = isHeldUp();
    showIf(picture_, heldUp);
    ItemManager::getInstance()->setVisible(item_, !heldUp);
    if (heldUp) {
        node(picture_).setPosition(*finger_);
        onHeldAt(*finger_);
    }
}
