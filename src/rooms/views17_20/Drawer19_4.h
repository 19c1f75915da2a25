#pragma once

#include "scene/CloseUp.h"

class Drawer19_4 final : public Screen<Drawer19_4, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Drawer19_4.csb";
};
