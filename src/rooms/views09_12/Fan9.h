#pragma once

#include "rooms/mechanisms/SlowingFan.h"

/// The electric fan on the front wall. The switch panel cuts in to it when its knobs switch the fan off; it runs
/// down and its plug drops out, to be found on the table.
class Fan9 final : public Screen<Fan9, SlowingFan> {
public:
    static constexpr auto LAYER_NAME = "Fan9.csb";

    Fan9() : Screen(Conditions::MorningSwitchUnlocked, Conditions::MorningFanStopped, Sounds::FALL) {}
};
