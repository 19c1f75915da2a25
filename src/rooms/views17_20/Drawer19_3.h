#pragma once

#include "scene/CloseUp.h"

class Drawer19_3 final : public Screen<Drawer19_3, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Drawer19_3.csb";
};
