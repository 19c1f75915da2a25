#pragma once

#include "scene/CloseUp.h"

class Drawer13_5 final : public Screen<Drawer13_5, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Drawer13_5.csb";
};
