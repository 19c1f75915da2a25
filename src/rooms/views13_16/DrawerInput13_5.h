#pragma once

#include "scene/CloseUp.h"

class DrawerInput13_5 final : public Screen<DrawerInput13_5, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "DrawerInput13_5.csb";
};
