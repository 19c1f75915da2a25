#pragma once

#include "rooms/mechanisms/CyclingLock.h"

/// Three bottles to fill as high as those by the bath.
class DrawerInput1 final : public BarLock<DrawerInput1, Answers::DrawerInput1, 0, 3> {
public:
    static constexpr auto LAYER_NAME = "DrawerInput1.csb";

    DrawerInput1() : BarLock(Conditions::TvDrawerUnlocked) {}
};
