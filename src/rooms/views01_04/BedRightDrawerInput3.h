#pragma once

#include "rooms/mechanisms/CyclingLock.h"

/// Three compasses to set like those seen through the peephole. State 1 points up, and the rest follow clockwise.
class BedRightDrawerInput3 final : public BarLock<BedRightDrawerInput3, Answers::BedRightDrawerInput3, 1, 8> {
public:
    static constexpr auto LAYER_NAME = "BedRightDrawerInput3.csb";

    BedRightDrawerInput3() : BarLock(Conditions::BedRightDrawerUnlocked) {}
};
