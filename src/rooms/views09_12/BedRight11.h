#pragma once

#include "scene/CloseUp.h"

class BedRight11 final : public Screen<BedRight11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "BedRight11.csb";
};
