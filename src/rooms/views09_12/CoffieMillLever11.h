#pragma once

#include "rooms/mechanisms/Crank.h"

/// The needle lies in the mill's drawer, in view but out of reach until the crank has wound it out.
class CoffieMillLever11 final : public Screen<CoffieMillLever11, Crank> {
public:
    static constexpr auto LAYER_NAME = "CoffieMillLever11.csb";

    CoffieMillLever11() : Screen(Items::Needle, "obj") {}
};
