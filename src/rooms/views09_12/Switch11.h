#pragma once

#include "rooms/mechanisms/CyclingLock.h"

/// Six knobs, each drawn at its four quarter turns, to be turned the ways that the door's plan points. Then the fan
/// of wall 9 runs down.
class Switch11 final : public BarLock<Switch11, Answers::Switch11, 1, 4> {
public:
    static constexpr auto LAYER_NAME = "Switch11.csb";

    Switch11() : BarLock(Conditions::MorningSwitchUnlocked) {}

private:
    void build() override;
    void onAnswered() override;
    float turnTime() const override { return 0.1f; }
    void close() override;
};
