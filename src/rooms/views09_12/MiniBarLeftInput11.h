#pragma once

#include "rooms/mechanisms/CyclingLock.h"

/// Four digit wheels on the mini-bar's left door, for the digits under the dirt of the corridor's floor.
class MiniBarLeftInput11 final : public DialLock<MiniBarLeftInput11, Answers::MiniBarLeftInput11> {
public:
    static constexpr auto LAYER_NAME = "MiniBarLeftInput11.csb";

    MiniBarLeftInput11() : DialLock(Conditions::MorningMiniBarUnlocked) {}

private:
    bool prerequisite() const override { return used(Items::Roller); }
};
