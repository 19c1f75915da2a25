#pragma once

#include "rooms/mechanisms/Crank.h"

/// The ground coffee fills the mill's drawer as the crank winds it out.
class CoffieMillLever15 final : public Screen<CoffieMillLever15, Crank> {
public:
    static constexpr auto LAYER_NAME = "CoffieMillLever15.csb";

    CoffieMillLever15() : Screen(Items::GroundCoffee) {}
};
