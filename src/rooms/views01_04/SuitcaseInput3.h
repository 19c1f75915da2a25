#pragma once

#include "rooms/mechanisms/CyclingLock.h"

/// Six vehicles, which the toilet's lid pairs with the prints on its paper.
class SuitcaseInput3 final : public BarLock<SuitcaseInput3, Answers::SuitcaseInput3, 1, 4> {
public:
    static constexpr auto LAYER_NAME = "SuitcaseInput3.csb";

    SuitcaseInput3() : BarLock(Conditions::SuitcaseUnlocked) {}
};
