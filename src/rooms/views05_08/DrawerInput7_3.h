#pragma once

#include "rooms/mechanisms/CyclingLock.h"

/// Six switches: marked where a nigiri hides the mark. It opens once the knife has been handed over.
class DrawerInput7_3 final : public BarLock<DrawerInput7_3, Answers::DrawerInput7_3, 0, 1> {
public:
    static constexpr auto LAYER_NAME = "DrawerInput7_3.csb";

    DrawerInput7_3() : BarLock(Conditions::DiningDrawer3Unlocked) {}

private:
    bool prerequisite() const override { return used(Items::Knife); }
};
