#pragma once

#include "scene/CloseUp.h"

class DrawerKey19 final : public Screen<DrawerKey19, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "DrawerKey19.csb";
};
