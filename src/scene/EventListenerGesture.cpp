/*
 * Sorts a touch into a tap, a long tap or a swipe and reports it through the callbacks.
 * onTouchBegan starts a timer, and from then on the timer and onTouchMoved compete: whichever
 * passes its threshold first sets state_ and stops the timer. onTouchEnded reads state_ to choose
 * the closing report.
 */
#include "scene/EventListenerGesture.h"

#include "engine/Log.h"

using namespace engine;

namespace {

// An owner may set only some of the callbacks, and calling an empty std::function would throw.
template <class Event>
void report(const std::function<void(Event)>& callback, Event event) {
    if (callback) {
        callback(event);
    }
}

} // namespace

EventListenerGesture::EventListenerGesture() {
    // hitTest accepts every point, so swallowing would keep touches from the nodes below.
    setSwallowTouches(false);
}

Ref<EventListenerGesture> EventListenerGesture::create() {
    return make<EventListenerGesture>();
}

Ref<Node> EventListenerGesture::clone() const {
    auto copy = create();
    copy->onTap = onTap;
    copy->onLongTapBegan = onLongTapBegan;
    copy->onLongTapEnded = onLongTapEnded;
    copy->onSwipe = onSwipe;
    copy->longTapSeconds_ = longTapSeconds_;
    copy->swipeDistance_ = swipeDistance_;
    return copy;
}

void EventListenerGesture::setLongTapThreshouldSeconds(float seconds) {
    if (seconds > 0) {
        longTapSeconds_ = seconds;
    } else {
        engine::log("%s : %s", __func__, "EventListenerGesture::LongTapThreshouldTime can set over 0.0f!");
    }
}

void EventListenerGesture::setSwipeThreshouldDistance(float distance) {
    if (distance > 0) {
        swipeDistance_ = distance;
    } else {
        engine::log("%s : %s", __func__, "EventListenerGesture::setSwipeThreshouldDistance can set over 0.0f!");
    }
}

void EventListenerGesture::onTouchBegan(const Touch& touch) {
    state_ = State::Undecided;
    heldSeconds_ = 0;
    currentPoint_ = touch.location;
    scheduleUpdate(0.05f);
}

void EventListenerGesture::_updateInTouch(float seconds) {
    heldSeconds_ += seconds;
    // The limit must be exceeded: with ticks of exactly 0.05 s and the default 0.1 s, the second
    // tick only reaches it and the third, at 0.15 s, reports.
    if (heldSeconds_ > longTapSeconds_) {
        unscheduleUpdate();
        state_ = State::LongTap;
        report(onLongTapBegan, currentPoint_);
    }
}

EventListenerGesture::SwipeDirection EventListenerGesture::directionOf(Vec2 travel) const {
    const float across = std::abs(std::trunc(travel.x));
    const float along = std::abs(std::trunc(travel.y));
    // With the default of 10, a travel of 10.9 truncates to 10 and is no swipe, while 11 is one.
    if (across <= swipeDistance_ && along <= swipeDistance_) {
        return SwipeDirection::NONE;
    }
    // A tie counts as horizontal: (12, -12) gives RIGHT.
    if (across >= along) {
        return travel.x >= 0 ? SwipeDirection::RIGHT : SwipeDirection::LEFT;
    }
    return travel.y >= 0 ? SwipeDirection::UP : SwipeDirection::DOWN;
}

void EventListenerGesture::onTouchMoved(const Touch& touch) {
    if (state_ != State::Undecided) {
        return;
    }
    // Drift below the swipe threshold leaves the timer running, so a long tap reports this newer
    // point.
    currentPoint_ = touch.location;
    const SwipeDirection direction = directionOf(touch.location - touch.start);
    if (direction != SwipeDirection::NONE) {
        unscheduleUpdate();
        state_ = State::Swiped;
        report(onSwipe, direction);
    }
}

void EventListenerGesture::onTouchEnded(const Touch& touch) {
    unscheduleUpdate();
    if (state_ != State::Swiped) {
        report(state_ == State::LongTap ? onLongTapEnded : onTap, touch.delta());
    }
}

void EventListenerGesture::onTouchCancelled(const Touch& /*touch*/) {
    unscheduleUpdate();
}
