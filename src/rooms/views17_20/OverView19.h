#pragma once

#include "scene/CloseUp.h"

class OverView19 final : public Screen<OverView19, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "OverView19.csb";
};
