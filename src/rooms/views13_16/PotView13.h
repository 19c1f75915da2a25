#pragma once

#include "scene/CloseUp.h"

class PotView13 final : public Screen<PotView13, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "PotView13.csb";
};
