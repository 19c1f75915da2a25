#pragma once

#include "scene/CloseUp.h"

class ClockView13 final : public Screen<ClockView13, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ClockView13.csb";
};
