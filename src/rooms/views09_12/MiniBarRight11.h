#pragma once

#include "scene/CloseUp.h"

class MiniBarRight11 final : public Screen<MiniBarRight11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "MiniBarRight11.csb";
};
