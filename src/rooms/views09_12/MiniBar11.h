#pragma once

#include "scene/CloseUp.h"

class MiniBar11 final : public Screen<MiniBar11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "MiniBar11.csb";
};
