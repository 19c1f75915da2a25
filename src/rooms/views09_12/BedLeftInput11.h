#pragma once

#include "rooms/mechanisms/CyclingLock.h"

/// Four bars of the closet's four symbols: bar k takes the one behind closet door k.
class BedLeftInput11 final : public BarLock<BedLeftInput11, Answers::BedLeftInput11, 0, 4> {
public:
    static constexpr auto LAYER_NAME = "BedLeftInput11.csb";

    BedLeftInput11() : BarLock(Conditions::MorningBedLeftUnlocked) {}
};
