/*
 * Passes the finger to HeldItem and shows the picture only while its item is selected and nothing
 * covers the mirror.
 */
#include "rooms/mechanisms/MirrorCloseUp.h"

using namespace engine;

void MirrorCloseUp::init() {
    CloseUp::init();
    held_.emplace(item_, node<Node>(picture_), root(), grip_);
    scheduleUpdate();
}

void MirrorCloseUp::touch(Vec2 point) {
    held_->touch(root().toWorld().inverse().apply(point));
}

void MirrorCloseUp::update(float /*seconds*/) {
    if (held_->update(selected(item_) && !isCovered())) {
        onHeldAt(*held_->place());
    }
}
