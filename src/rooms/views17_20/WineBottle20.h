#pragma once

#include "scene/CloseUp.h"

class WineBottle20 final : public Screen<WineBottle20, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "WineBottle20.csb";
};
