#pragma once

#include "scene/CloseUp.h"

/// The chest of four drawers on wall 19, the morning's chest, with one lock left on it.
class Drawer19 final : public Screen<Drawer19, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Drawer19.csb";

private:
    void build() override;
};
