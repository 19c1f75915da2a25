#pragma once

#include "rooms/mechanisms/CoffeeMill.h"
#include "rooms/views09_12/CoffieMillLever11.h"

/// The coffee mill on the mini-bar, which lacks its handle again.
class CoffieMill11 final : public Screen<CoffieMill11, CoffeeMill> {
public:
    static constexpr auto LAYER_NAME = "CoffieMill11.csb";

    CoffieMill11() : Screen(Items::MorningLever, &push<CoffieMillLever11>) {}
};
