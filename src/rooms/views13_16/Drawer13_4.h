#pragma once

#include "scene/CloseUp.h"

class Drawer13_4 final : public Screen<Drawer13_4, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Drawer13_4.csb";
};
