#pragma once

#include "engine/Node.h"

/// Lies over the whole scene and swallows every touch. Black, and transparent until it is faded in.
class TouchBlock : public engine::ColorLayer {
public:
    static constexpr int Z_ORDER = 1000;

    static engine::Ref<TouchBlock> create();

    TouchBlock();
    bool hitTest(engine::Vec2 location) const override;
};
