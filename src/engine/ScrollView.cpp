/*
 * Moves a container behind a clipping window. Drag, glide, zoom and jump all end in pan(), which
 * cuts each offset to what the content's bounds allow and leaves a locked axis alone. Touches pan
 * at once and leave their distance for update(), which blends it into a velocity while the finger
 * is down and glides on that velocity afterwards. A touch schedules the update, which unschedules
 * itself at rest.
 */
#include "engine/ScrollView.h"

#include <algorithm>

namespace engine {

namespace {

// Each for one step.
constexpr float FINGER_WEIGHT = 0.4f;
// A release at 10 units a step glides for 47 steps, some 113 units, before it drops to the resting
// speed.
constexpr float GLIDE = 0.92f;
constexpr float RESTING_SPEED = 0.2f;

/// As much of `offset` as leaves no gap in the window. Content smaller than the window keeps to its start.
float limited(float offset, float contentStart, float contentLength, float window) {
    // The new start lies between window - length and 0: content of 500 at -100 in a window of 300
    // may move by -100 to 100. For shorter content both limits are the same.
    return std::clamp(offset, std::min(window - contentLength, 0.0f) - contentStart, -contentStart);
}

} // namespace

ScrollView::ScrollView() : ScrollView({}, nullptr) {}

ScrollView::ScrollView(Size viewSize, Ref<Node> container) {
    Widget::setSize(viewSize);
    // container() dereferences the inlay, so there must be one even when none is given.
    setInlay(container ? std::move(container) : make<Node>());
    setClipping(true);
    setTouchEnabled(true);
}

Node& ScrollView::container() const {
    return *inlay();
}

void ScrollView::setDirection(Direction direction) {
    direction_ = direction;
}

void ScrollView::setZoomScale(float zoom) {
    // What is in the middle of the window stays there.
    const Vec2 middle = size().center();
    const Vec2 focus = container().toParent().inverse().apply(middle);
    container().setScale(std::max(minZoom_, std::min(zoom, maxZoom_)));
    container().setPosition(container().position() + middle - container().toParent().apply(focus));
    // Asks for no movement, but pulls back a content edge that the zoom has brought into the
    // window.
    pan({});
}

void ScrollView::jumpToBottom() {
    velocity_ = {};
    pan({0, -contentBounds().y});
}

Rect ScrollView::contentBounds() const {
    const Node& content = container();
    if (content.size() != Size{}) {
        return content.boundingBox();
    }
    // A layout's container has no size of its own: it is the window as laid out, and all that reaches out of it.
    Rect bounds = box();
    for (const Ref<Node>& child : content.children()) {
        bounds = bounds.united(child->boundingBox());
    }
    return content.toParent().bounds(bounds);
}

void ScrollView::pan(Vec2 offset) {
    const Rect content = contentBounds();
    const Vec2 allowed{
        direction_ == Direction::Vertical ? 0 : limited(offset.x, content.x, content.width, size().width),
        direction_ == Direction::Horizontal ? 0 : limited(offset.y, content.y, content.height, size().height)};
    container().setPosition(container().position() + allowed);
}

void ScrollView::update(float /*seconds*/) {
    if (dragging_) {
        // Emptied as it is read, so a step without a move counts as zero and a resting finger
        // loses its speed.
        velocity_ = mix(velocity_, std::exchange(draggedThisStep_, {}), FINGER_WEIGHT);
    } else if (velocity_.length() > RESTING_SPEED) {
        velocity_ = velocity_ * GLIDE;
        pan(velocity_);
    } else {
        unscheduleUpdate();
    }
}

void ScrollView::onTouchBegan(const Touch& touch) {
    dragging_ = true;
    velocity_ = {};
    draggedThisStep_ = {};
    scheduleUpdate();
    Widget::onTouchBegan(touch);
}

void ScrollView::onTouchMoved(const Touch& touch) {
    const Transform toLocal = toWorld().inverse();
    // Both points go through the view's own transform, so the distance is in its units even when
    // it is scaled.
    draggedThisStep_ = toLocal.apply(touch.location) - toLocal.apply(touch.previous);
    pan(draggedThisStep_);
    Widget::onTouchMoved(touch);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    dragging_ = false;
    Widget::onTouchEnded(touch);
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    dragging_ = false;
    velocity_ = {};
    Widget::onTouchCancelled(touch);
}

Ref<Node> ScrollView::clone() const {
    auto copy = make<ScrollView>();
    copyTo(*copy);
    copy->direction_ = direction_;
    copy->minZoom_ = minZoom_;
    copy->maxZoom_ = maxZoom_;
    return copy;
}

ListView::ListView() {
    setDirection(Direction::Vertical);
}

Ref<Node> ListView::clone() const {
    auto copy = make<ListView>();
    copyTo(*copy);
    return copy;
}

} // namespace engine
