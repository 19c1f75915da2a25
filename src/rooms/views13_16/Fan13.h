#pragma once

#include "rooms/mechanisms/SlowingFan.h"

/// The electric fan by the sofa. The switch panel of wall 15 cuts in to it when it switches the fan off; it runs
/// down, its plug drops out, and the chopsticks on the chair can be seen.
class Fan13 final : public Screen<Fan13, SlowingFan> {
public:
    static constexpr auto LAYER_NAME = "Fan13.csb";

    Fan13() : Screen(Conditions::EveningSwitchUnlocked, Conditions::EveningFanStopped, Sounds::CLOSE_BOOK, 0.5f) {}
};
