#pragma once

#include "scene/CloseUp.h"

class BarStaff18 final : public Screen<BarStaff18, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "BarStaff18.csb";
};
