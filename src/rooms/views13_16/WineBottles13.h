#pragma once

#include "scene/CloseUp.h"

class WineBottles13 final : public Screen<WineBottles13, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "WineBottles13.csb";
};
