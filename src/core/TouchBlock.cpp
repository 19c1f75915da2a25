/*
 * A 2000 by 2000 layer shifted by -500 on both axes, whose hit test asks only for its rectangle in
 * the world, whatever its opacity.
 */
#include "core/TouchBlock.h"

engine::Ref<TouchBlock> TouchBlock::create() {
    return engine::make<TouchBlock>();
}

TouchBlock::TouchBlock() {
    setSize({2000, 2000});
    setPosition({-500, -500});
    setLocalZ(Z_ORDER);
    setGlobalZ(Z_ORDER);
}

bool TouchBlock::hitTest(engine::Vec2 location) const {
    return toWorld().bounds({0, 0, size().width, size().height}).contains(location);
}
