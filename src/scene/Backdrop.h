#pragma once

#include "scene/ObjectLayer.h"

/// A still picture at the bottom of the play scene's stack, for a chapter without walls to turn between.
class Backdrop final : public ObjectLayer {
public:
    explicit Backdrop(std::string_view file) {
        engine::ImageView& picture = addChild(engine::make<engine::ImageView>(file));
        picture.setAnchor({0, 0});
        picture.setSize({640, 1385});
    }

    Role role() const override { return Role::Backdrop; }
};
