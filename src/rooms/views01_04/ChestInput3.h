#pragma once

#include "rooms/mechanisms/CyclingLock.h"

/// Five crests to set as they are painted on the fans of wall 1.
class ChestInput3 final : public BarLock<ChestInput3, Answers::ChestInput3, 0, 3> {
public:
    static constexpr auto LAYER_NAME = "ChestInput3.csb";

    ChestInput3() : BarLock(Conditions::ChestUnlocked) {}
};
