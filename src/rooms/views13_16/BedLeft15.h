#pragma once

#include "scene/CloseUp.h"

class BedLeft15 final : public Screen<BedLeft15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "BedLeft15.csb";
};
