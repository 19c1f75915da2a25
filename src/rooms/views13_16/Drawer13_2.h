#pragma once

#include "scene/CloseUp.h"

class Drawer13_2 final : public Screen<Drawer13_2, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Drawer13_2.csb";
};
