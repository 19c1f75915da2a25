#pragma once

#include "rooms/mechanisms/CoffeeMill.h"
#include "rooms/views01_04/CoffieMillLever3.h"

/// The coffee mill, which lacks its handle.
class CoffieMill3 final : public Screen<CoffieMill3, CoffeeMill> {
public:
    static constexpr auto LAYER_NAME = "CoffieMill3.csb";

    CoffieMill3() : Screen(Items::Lever, &push<CoffieMillLever3>) {}
};
