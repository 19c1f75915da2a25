#include "rooms/views05_08/Recipt7.h"

#include "core/GameManager.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float SIGNED = 120;
constexpr float INK_RADIUS = 3;
constexpr Color INK{0, 0, 0};
/// "base" lies so far from the screen's corner; ink drawn in its space thus lands under the finger.
constexpr Vec2 BASE_ORIGIN{20, 20};
/// The box that the pen can sign in, in the space of "base".
constexpr Rect BOX{20, 565, 600, 385};
/// The pen's nib lies under the finger.
constexpr Vec2 PEN_GRIP{20, -15};

Vec2 clampToBox(Vec2 point) {
    return {std::clamp(point.x, BOX.x, BOX.right()), std::clamp(point.y, BOX.y, BOX.top())};
}

Vec2 onPaper() {
    return GameManager::getInstance()->touchPoint - BASE_ORIGIN;
}

} // namespace

void Recipt7::init() {
    CloseUp::init();
    pen_.emplace(Items::InkedPen, node<Node>("action"), root(), PEN_GRIP);
    ink_ = &node<Node>("base").addChild(make<DrawNode>());
    ink_->setLocalZ(20);
    scheduleUpdate();
}

bool Recipt7::penDown() const {
    return !signed_ && selected(Items::InkedPen) && !isCovered();
}

// Only the time that the pen is on the paper counts, so a drag with no pen, or under the memo pad, signs nothing.
void Recipt7::update(float seconds) {
    if (signed_) {
        return;
    }
    pen_->update(penDown());
    if (dragging_ && penDown()) {
        progress_ += seconds;
    }
    if (progress_ >= SIGNED) {
        finish();
    }
}

// Once signed, the pen has gone, though the finger that signed may still be moving.
void Recipt7::touch(Vec2 /*point*/) {
    if (!pen_) {
        return;
    }
    pen_->touch(GameManager::getInstance()->touchPoint);
    start_ = onPaper();
}

void Recipt7::touchMoved(Vec2 /*point*/) {
    if (!pen_) {
        return;
    }
    pen_->touch(GameManager::getInstance()->touchPoint);
    dragging_ = true;
    const Vec2 at = onPaper();
    if (last_ && at != start_ && BOX.surrounds(at) && penDown()) {
        ink_->drawSegment(*last_, at, INK_RADIUS, INK);
        ++progress_;
    }
    // A stroke that comes back into the box starts from its edge.
    last_ = clampToBox(at);
}

// Also a cancelled touch ends here.
void Recipt7::touchEnded(Vec2 /*point*/) {
    dragging_ = false;
    if (!pen_) {
        return;
    }
    const Vec2 at = onPaper();
    if (BOX.surrounds(at) && penDown()) {
        ink_->drawDot(at, INK_RADIUS, INK);
    }
    last_.reset();
    pen_->letGo();
}

void Recipt7::finish() {
    signed_ = true;
    unscheduleUpdate();
    pen_.reset();
    consume(Items::InkedPen);
    play(Block::CutScene, {{0, Sounds::PENCIL}}, 8);
    leaveBehindCurtain(3);
}
