#include "rooms/mechanisms/Rubbing.h"

#include "engine/Log.h"
#include "rooms/mechanisms/Marks.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float DONE = 120;
constexpr float INK_RADIUS = 3;
constexpr Color INK{0, 0, 0};

Vec2 clampTo(const Rect& box, Vec2 point) {
    return {std::clamp(point.x, box.x, box.right()), std::clamp(point.y, box.y, box.top())};
}

} // namespace

void Rubbing::init() {
    CloseUp::init();
    pen_.emplace(penItem_, node<Node>("action"), root(), grip_);
    box_ = node<Node>(marks::RUBBED_PAPER).boundingBox();
    ink_ = &node<Node>("base").addChild(make<DrawNode>());
    ink_->setLocalZ(20);
    scheduleUpdate();
}

// Ink drawn in the space of "base" lands under the finger.
Vec2 Rubbing::onPaper(Vec2 point) const {
    return ink_->parent()->toWorld().inverse().apply(point);
}

bool Rubbing::penDown() const {
    return !done_ && selected(penItem_) && !isCovered();
}

// Only the time that the pen is on the paper counts, so a drag with no pen, or under the memo pad, draws nothing.
void Rubbing::update(float seconds) {
    if (done_) {
        return;
    }
    pen_->update(penDown());
    if (dragging_ && penDown()) {
        progress_ += seconds;
    }
    if (progress_ >= DONE) {
        complete();
    }
}

// Once done, the pen has gone, though the finger that drew may still be moving.
void Rubbing::touch(Vec2 point) {
    if (!pen_) {
        return;
    }
    pen_->touch(root().toWorld().inverse().apply(point));
    start_ = onPaper(point);
}

void Rubbing::touchMoved(Vec2 point) {
    if (!pen_) {
        return;
    }
    pen_->touch(root().toWorld().inverse().apply(point));
    dragging_ = true;
    const Vec2 at = onPaper(point);
    if (last_ && at != start_ && box_.surrounds(at) && penDown()) {
        ink_->drawSegment(*last_, at, INK_RADIUS, INK);
        ++progress_;
    }
    // A stroke that comes back into the box starts from its edge.
    last_ = clampTo(box_, at);
    if (logsTrace_) {
        engine::log("x = %f, y = %f", at.x, at.y);
    }
}

// Also a cancelled touch ends here.
void Rubbing::touchEnded(Vec2 point) {
    dragging_ = false;
    if (!pen_) {
        return;
    }
    const Vec2 at = onPaper(point);
    if (box_.surrounds(at) && penDown()) {
        ink_->drawDot(at, INK_RADIUS, INK);
    }
    last_.reset();
    pen_->letGo();
}

void Rubbing::complete() {
    done_ = true;
    unscheduleUpdate();
    pen_.reset();
    consume(penItem_);
    finish();
}
