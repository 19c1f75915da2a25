#pragma once

#include "rooms/views01_04/AmenityBoxSide.h"

/// The amenity box's last two screws.
class AmenityBoxRight4 final : public Screen<AmenityBoxRight4, AmenityBoxSide> {
public:
    static constexpr auto LAYER_NAME = "AmenityBoxRight4.csb";

    AmenityBoxRight4() : Screen(2) {}
};
