#pragma once

#include "rooms/mechanisms/CyclingLock.h"

/// Four sushi toppings, one for each numbered plate on the counter. It opens once the bartender has been called.
class DrawerInput7_1 final : public BarLock<DrawerInput7_1, Answers::DrawerInput7_1, 0, 4> {
public:
    static constexpr auto LAYER_NAME = "DrawerInput7_1.csb";

    DrawerInput7_1() : BarLock(Conditions::DiningDrawer1Unlocked) {}

private:
    bool prerequisite() const override { return done(Conditions::BarBellRung); }
};
