#pragma once

#include "scene/CloseUp.h"

class CounterDish17 final : public Screen<CounterDish17, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "CounterDish17.csb";
};
