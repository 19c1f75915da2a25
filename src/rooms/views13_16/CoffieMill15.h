#pragma once

#include "rooms/mechanisms/CoffeeMill.h"
#include "rooms/views13_16/CoffieMillLever15.h"

/// The coffee mill on the mini-bar, which lacks its handle and its beans this time.
class CoffieMill15 final : public Screen<CoffieMill15, CoffeeMill> {
public:
    static constexpr auto LAYER_NAME = "CoffieMill15.csb";

    CoffieMill15() : Screen(Items::EveningLever, &push<CoffieMillLever15>, Items::CoffeeBeans, Items::GroundCoffee) {}

    /// Every picture of the mill's hopper shows the beans from their pouring until their coffee is taken.
    static bool holdsBeans() { return used(Items::CoffeeBeans) && !got(Items::GroundCoffee); }
};
