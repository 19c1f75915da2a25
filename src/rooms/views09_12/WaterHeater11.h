#pragma once

#include "scene/CloseUp.h"

class WaterHeater11 final : public Screen<WaterHeater11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "WaterHeater11.csb";
};
