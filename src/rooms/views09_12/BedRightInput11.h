#pragma once

#include "scene/CloseUp.h"

class BedRightInput11 final : public Screen<BedRightInput11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "BedRightInput11.csb";
};
