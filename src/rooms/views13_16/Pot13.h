#pragma once

#include "rooms/mechanisms/BreakingPot.h"

/// The pot on the TV board up close: the hammer breaks it, and the tong lies in the shards.
class Pot13 final : public Screen<Pot13, BreakingPot> {
public:
    static constexpr auto LAYER_NAME = "Pot13.csb";

    Pot13() : Screen({.hammer = Items::EveningHammer, .inside = Items::EveningTongs, .touchStays = true}) {}
};
