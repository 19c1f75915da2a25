#pragma once

#include "scene/CloseUp.h"

class BedLeft11 final : public Screen<BedLeft11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "BedLeft11.csb";
};
