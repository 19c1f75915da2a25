#pragma once

#include "rooms/mechanisms/CallBell.h"

/// The desk bell that calls the chef.
class Bell8 final : public Screen<Bell8, CallBell> {
public:
    static constexpr auto LAYER_NAME = "Bell8.csb";

    Bell8() : Screen(Conditions::ChefBellRung, 6) {}
};
