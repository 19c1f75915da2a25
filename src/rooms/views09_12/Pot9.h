#pragma once

#include "rooms/mechanisms/BreakingPot.h"

/// The pot on the TV board, which only knocks until the hammer breaks it; half of the disc lies inside.
class Pot9 final : public Screen<Pot9, BreakingPot> {
public:
    static constexpr auto LAYER_NAME = "Pot9.csb";

    Pot9() : Screen({.hammer = Items::MorningHammer, .inside = Items::DiscHalf1}) {}
};
