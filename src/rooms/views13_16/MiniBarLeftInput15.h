#pragma once

#include "rooms/mechanisms/CyclingLock.h"

/// Four bars on the mini-bar's left door, each showing one to three ice cubes: the glass's four sections seen from
/// above.
class MiniBarLeftInput15 final : public BarLock<MiniBarLeftInput15, Answers::MiniBarLeftInput15, 0, 3> {
public:
    static constexpr auto LAYER_NAME = "MiniBarLeftInput15.csb";

    MiniBarLeftInput15() : BarLock(Conditions::EveningMiniBarUnlocked) {}
};
