#pragma once

#include "rooms/mechanisms/CyclingLock.h"

/// Five bars, each a cat that sits (1) or lies (2), as the five cats of the room do.
class BedRightInput11 final : public BarLock<BedRightInput11, Answers::BedRightInput11, 0, 2> {
public:
    static constexpr auto LAYER_NAME = "BedRightInput11.csb";

    BedRightInput11() : BarLock(Conditions::MorningBedRightUnlocked) {}
};
