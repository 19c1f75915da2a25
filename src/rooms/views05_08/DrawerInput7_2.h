#pragma once

#include "rooms/mechanisms/CyclingLock.h"

/// Three digits, read off the cut roll. It opens once the sushi chef has had the rice.
class DrawerInput7_2 final : public DialLock<DrawerInput7_2, Answers::DrawerInput7_2> {
public:
    static constexpr auto LAYER_NAME = "DrawerInput7_2.csb";

    DrawerInput7_2() : DialLock(Conditions::DiningDrawer2Unlocked) {}

private:
    bool prerequisite() const override { return used(Items::Rice); }
};
