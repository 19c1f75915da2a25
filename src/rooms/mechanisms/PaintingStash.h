#pragma once

#include "core/Items.h"
#include "engine/Widget.h"

#include <optional>

/// An item tucked behind a painting. It shows once the painting hangs askew, and is taken by pulling it down, unless
/// the bar is full. The layout marks, beside them, the painting's tilt "<painting>.tilt", and the item's place
/// "<spot>.rest", the highest it can be pulled "<spot>.top", and the line below which it is taken "<spot>.taken".
class PaintingStash {
public:
    /// Hides `spot`, which is the item. Both nodes must outlive the stash.
    PaintingStash(engine::Node& painting, engine::Widget& spot, Items item);
    PaintingStash(const PaintingStash&) = delete;
    PaintingStash& operator=(const PaintingStash&) = delete;

    void tilt();

private:
    /// The finger in world space.
    void pull(engine::TouchPhase phase, engine::Vec2 finger);

    engine::Node& painting_;
    engine::Widget& spot_;
    Items item_;
    float tilt_;
    float restY_;
    float topY_;
    float takenY_;
    /// From the finger to the item, while it is pulled.
    std::optional<float> dragOffset_;
};
