#pragma once

#include "rooms/mechanisms/CyclingLock.h"

/// Four dials for the digits that hot tea brings out on the cups.
class BedLeftDrawerInput3 final : public DialLock<BedLeftDrawerInput3, Answers::BedLeftDrawerInput3> {
public:
    static constexpr auto LAYER_NAME = "BedLeftDrawerInput3.csb";

    BedLeftDrawerInput3() : DialLock(Conditions::BedLeftDrawerUnlocked) {}

private:
    bool prerequisite() const override { return used(Items::Teapot); }
};
