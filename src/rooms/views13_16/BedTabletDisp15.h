#pragma once

#include "scene/CloseUp.h"

class BedTabletDisp15 final : public Screen<BedTabletDisp15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "BedTabletDisp15.csb";
};
