#pragma once

#include "scene/CloseUp.h"

class Drawer13_1 final : public Screen<Drawer13_1, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Drawer13_1.csb";
};
