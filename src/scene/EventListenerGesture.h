#pragma once

#include "engine/Node.h"

/// Turns a touch anywhere into a tap, a long tap or a swipe, and lets it go on to the nodes below.
class EventListenerGesture final : public engine::Node {
public:
    enum class SwipeDirection { NONE, UP, DOWN, LEFT, RIGHT };

    EventListenerGesture();
    static engine::Ref<EventListenerGesture> create();
    /// With the same callbacks and thresholds.
    engine::Ref<Node> clone() const override;

    // Each refuses a value that is not above 0.
    void setLongTapThreshouldSeconds(float seconds);
    void setSwipeThreshouldDistance(float distance);

    bool hitTest(engine::Vec2 /*location*/) const override { return true; }
    void onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    void update(float seconds) override { _updateInTouch(seconds); }

    /// Gets the finger's last movement, and so does onLongTapEnded.
    std::function<void(engine::Vec2)> onTap;
    /// Gets the finger's location.
    std::function<void(engine::Vec2)> onLongTapBegan;
    std::function<void(engine::Vec2)> onLongTapEnded;
    std::function<void(SwipeDirection)> onSwipe;

private:
    enum class State { Undecided, LongTap, Swiped };

    void _updateInTouch(float seconds);
    SwipeDirection directionOf(engine::Vec2 travel) const;

    float longTapSeconds_ = 0.1f;
    float swipeDistance_ = 10;
    State state_ = State::Undecided;
    float heldSeconds_ = 0;
    engine::Vec2 currentPoint_;
};
