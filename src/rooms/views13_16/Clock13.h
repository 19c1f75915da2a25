#pragma once

#include "scene/CloseUp.h"

class Clock13 final : public Screen<Clock13, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Clock13.csb";
};
