#pragma once

#include "scene/CloseUp.h"

class DrawerInput13_3 final : public Screen<DrawerInput13_3, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "DrawerInput13_3.csb";
};
