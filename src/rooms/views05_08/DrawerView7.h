#pragma once

#include "scene/CloseUp.h"

/// The low chest of four drawers on wall 7, each with a lock of its own.
class DrawerView7 final : public Screen<DrawerView7, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "DrawerView7.csb";

private:
    void build() override;
};
