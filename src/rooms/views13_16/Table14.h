#pragma once

#include "scene/CloseUp.h"

/// The small table by the fireplace, with the coffee beans on it.
class Table14 final : public Screen<Table14, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Table14.csb";

private:
    void build() override { offers(Items::CoffeeBeans, "item"); }
};
