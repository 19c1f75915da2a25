/*
 * Keeps an item's picture under the finger and empties its slot in the bar meanwhile. touch only
 * records a place; update applies it to picture and slot, so it has to run in every step.
 */
#include "rooms/mechanisms/HeldItem.h"

#include "core/ItemManager.h"

using namespace engine;

namespace {
// Below this band lies the footer, above it the top of the screen.
constexpr float LOWEST = 80;
constexpr float HIGHEST = 1100;
} // namespace

HeldItem::HeldItem(Items item, Node& picture, const Node& layout, Vec2 grip)
    : item_(item), picture_(picture), layout_(layout), grip_(grip) {}

HeldItem::~HeldItem() {
    ItemManager::getInstance()->setVisible(item_, true);
}

void HeldItem::touch(Vec2 finger) {
    Transform toLayout;
    // Applies each parent's transform after those below it. The picture must lie under the layout,
    // since only reaching it ends the climb.
    for (const Node* space = picture_.parent(); space != &layout_; space = space->parent()) {
        toLayout = space->toParent() * toLayout;
    }
    place_ = toLayout.inverse().apply(finger) - grip_;
}

bool HeldItem::update(bool holdable) {
    const bool held = holdable && place_ && place_->y > LOWEST && place_->y < HIGHEST;
    picture_.setVisible(held);
    ItemManager::getInstance()->setVisible(item_, !held);
    if (held) {
        picture_.setPosition(*place_);
    }
    return held;
}
