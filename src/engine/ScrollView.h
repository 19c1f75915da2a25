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
    float zoomScale() const;

protected:
    float minZoom_ = 1;
    float maxZoom_ = 1;
};

/// Scrolls vertically over what its layout holds.
class ListView : public ScrollView {
public:
    ListView();
};

} // namespace engine
