#pragma once

#include "scene/CloseUp.h"

/// The water heater's panel, whose clock reads the time that the clock of wall 13 wants.
class WaterHeater15 final : public Screen<WaterHeater15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "WaterHeater15.csb";
};
