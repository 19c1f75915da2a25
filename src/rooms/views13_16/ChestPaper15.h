#pragma once

#include "scene/CloseUp.h"

class ChestPaper15 final : public Screen<ChestPaper15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ChestPaper15.csb";
};
