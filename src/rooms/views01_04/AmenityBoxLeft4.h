#pragma once

#include "rooms/views01_04/AmenityBoxSide.h"

/// The amenity box's first two screws.
class AmenityBoxLeft4 final : public Screen<AmenityBoxLeft4, AmenityBoxSide> {
public:
    static constexpr auto LAYER_NAME = "AmenityBoxLeft4.csb";

    AmenityBoxLeft4() : Screen(0) {}
};
