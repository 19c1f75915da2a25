#pragma once

#include "rooms/mechanisms/Crank.h"

/// The ground coffee fills the mill's drawer as the crank winds it out. The beans are poured in on the mill's close-up
/// below, but the hopper here takes them too.
class CoffieMillLever15 final : public Screen<CoffieMillLever15, Crank> {
public:
    static constexpr auto LAYER_NAME = "CoffieMillLever15.csb";

    CoffieMillLever15() : Screen(Items::GroundCoffee, "open", Items::CoffeeBeans) {}

private:
    /// Once the coffee is taken there is nothing left to grind.
    bool grindsOn() const override { return node("open/item").isVisible(); }

    /// A drag around the crank is never a swipe, held or not.
    SwipeHold wholeLife_;
};
