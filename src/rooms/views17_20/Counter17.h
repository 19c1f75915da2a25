#pragma once

#include "scene/CloseUp.h"

class Counter17 final : public Screen<Counter17, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Counter17.csb";
};
