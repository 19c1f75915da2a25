#pragma once

#include "rooms/mechanisms/CyclingLock.h"

/// Six bars of one to three dishes, stacked as in the drawer above.
class DrawerInput13_5 final : public BarLock<DrawerInput13_5, Answers::DrawerInput13_5, 0, 3> {
public:
    static constexpr auto LAYER_NAME = "DrawerInput13_5.csb";

    DrawerInput13_5() : BarLock(Conditions::EveningDrawer5Unlocked) {}
};
