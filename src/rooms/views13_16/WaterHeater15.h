#pragma once

#include "scene/CloseUp.h"

class WaterHeater15 final : public Screen<WaterHeater15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "WaterHeater15.csb";
};
