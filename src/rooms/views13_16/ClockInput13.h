#pragma once

#include "scene/CloseUp.h"

class ClockInput13 final : public Screen<ClockInput13, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ClockInput13.csb";
};
