#pragma once

#include "scene/CloseUp.h"

class Switch11 final : public Screen<Switch11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Switch11.csb";
};
