#pragma once

#include "scene/CloseUp.h"

class BedView11 final : public Screen<BedView11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "BedView11.csb";
};
