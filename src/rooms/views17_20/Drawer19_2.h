#pragma once

#include "scene/CloseUp.h"

class Drawer19_2 final : public Screen<Drawer19_2, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Drawer19_2.csb";
};
