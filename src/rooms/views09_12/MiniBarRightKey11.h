#pragma once

#include "scene/CloseUp.h"

class MiniBarRightKey11 final : public Screen<MiniBarRightKey11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "MiniBarRightKey11.csb";
};
