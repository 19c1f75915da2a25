#pragma once

#include "scene/CloseUp.h"

class BedRight15 final : public Screen<BedRight15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "BedRight15.csb";
};
