#pragma once

#include "scene/CloseUp.h"

class DrawerInput13_1 final : public Screen<DrawerInput13_1, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "DrawerInput13_1.csb";
};
