#pragma once

#include "scene/CloseUp.h"

class Drawer13_3 final : public Screen<Drawer13_3, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Drawer13_3.csb";
};
