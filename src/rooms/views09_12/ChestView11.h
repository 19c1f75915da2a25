#pragma once

#include "scene/CloseUp.h"

class ChestView11 final : public Screen<ChestView11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ChestView11.csb";
};
