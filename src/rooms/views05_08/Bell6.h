#pragma once

#include "rooms/mechanisms/CallBell.h"

/// The call bell on the counter, for the waiter.
class Bell6 final : public Screen<Bell6, CallBell> {
public:
    static constexpr auto LAYER_NAME = "Bell6.csb";

    Bell6() : Screen(Conditions::BarBellRung, 7) {}
};
