#pragma once

#include "engine/Node.h"

namespace Ombrik {

/// The base of every scene layer: the title, play, clear and splash scenes.
class Scene : public engine::Node {
public:
    virtual void touch(engine::Vec2 /*point*/) {}
    virtual void touchMoved(engine::Vec2 /*point*/) {}
    virtual void touchEnded(engine::Vec2 /*point*/) {}
};

} // namespace Ombrik
