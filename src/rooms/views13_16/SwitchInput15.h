#pragma once

#include "rooms/mechanisms/CyclingLock.h"

/// Five switches, up or down as the paper behind the clothes draws them. Then the fan of wall 13 runs down.
class SwitchInput15 final : public BarLock<SwitchInput15, Answers::SwitchInput15, 0, 1> {
public:
    static constexpr auto LAYER_NAME = "SwitchInput15.csb";

    SwitchInput15() : BarLock(Conditions::EveningSwitchUnlocked) {}

private:
    const char* stepSound(int state) const override { return state == 1 ? Sounds::SWITCH1 : Sounds::SWITCH2; }
    void onAnswered() override;
    void close() override;
};
