#pragma once

#include "scene/CloseUp.h"

class Drawer19_1 final : public Screen<Drawer19_1, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Drawer19_1.csb";
};
