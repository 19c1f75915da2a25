#pragma once

#include "scene/CloseUp.h"

class ChestInput15 final : public Screen<ChestInput15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ChestInput15.csb";
};
