#pragma once

#include "engine/Widget.h"

namespace engine {

/// A clipped window on a larger container, which the finger pans.
class ScrollView : public Widget {
public:
    enum class Direction { Vertical, Horizontal, Both };

    ScrollView();
    ScrollView(Size viewSize, Ref<Node> container);

    Node& container() const;
    void setDirection(Direction direction);
    /// Clamped to the zoom limits.
    void setZoomScale(float zoom);
    void jumpToBottom();

    Ref<Node> clone() const override;
    void update(float seconds) override;
    void onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    float minZoom_ = 1;
    float maxZoom_ = 1;

private:
    Rect contentBounds() const;
    void pan(Vec2 offset);

    Direction direction_ = Direction::Both;
    /// In units a step.
    Vec2 velocity_;
    Vec2 draggedThisStep_;
    bool dragging_ = false;
};

/// Scrolls vertically over what its layout holds.
class ListView : public ScrollView {
public:
    ListView();

    Ref<Node> clone() const override;
};

} // namespace engine
