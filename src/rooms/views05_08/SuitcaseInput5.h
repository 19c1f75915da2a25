#pragma once

#include "rooms/mechanisms/CyclingLock.h"

/// Four glasses to fill as high as the beers poured at the counter of wall 6.
class SuitcaseInput5 final : public BarLock<SuitcaseInput5, Answers::SuitcaseInput5, 0, 3> {
public:
    static constexpr auto LAYER_NAME = "SuitcaseInput5.csb";

    SuitcaseInput5() : BarLock(Conditions::DiningSuitcaseUnlocked) {}

private:
    // The glasses stand poured only once the bottle has been opened.
    bool prerequisite() const override { return used(Items::DiningBottleOpener); }
};
