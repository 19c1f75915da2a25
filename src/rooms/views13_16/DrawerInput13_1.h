#pragma once

#include "rooms/mechanisms/CyclingLock.h"

/// Four digits, in two halves on the dining room's drawers, marked with this drawer and "1/2", "2/2".
class DrawerInput13_1 final : public DialLock<DrawerInput13_1, Answers::DrawerInput13_1> {
public:
    static constexpr auto LAYER_NAME = "DrawerInput13_1.csb";

    DrawerInput13_1() : DialLock(Conditions::EveningDrawer1Unlocked) {}

private:
    /// The halves lie behind the door that the card key opens.
    bool prerequisite() const override { return used(Items::EveningCardKey); }
};
