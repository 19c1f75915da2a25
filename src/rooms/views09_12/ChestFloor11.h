#pragma once

#include "scene/CloseUp.h"

class ChestFloor11 final : public Screen<ChestFloor11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ChestFloor11.csb";
};
