#pragma once

#include "rooms/mechanisms/CallBell.h"

/// The call bell on the wine table, for the waiter, who comes to the table when it has gone.
class Bell20 final : public Screen<Bell20, CallBell> {
public:
    static constexpr auto LAYER_NAME = "Bell20.csb";

    Bell20() : Screen(Conditions::WaiterBellRung, 6) {}
};
