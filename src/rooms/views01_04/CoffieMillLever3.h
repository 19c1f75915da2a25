#pragma once

#include "rooms/mechanisms/Crank.h"

/// The key lies in the mill's drawer.
class CoffieMillLever3 final : public Screen<CoffieMillLever3, Crank> {
public:
    static constexpr auto LAYER_NAME = "CoffieMillLever3.csb";

    CoffieMillLever3() : Screen(Items::Key) {}
};
