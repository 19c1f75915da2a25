#pragma once

#include "scene/CloseUp.h"

class Drawer19 final : public Screen<Drawer19, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Drawer19.csb";
};
