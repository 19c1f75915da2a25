#pragma once

#include "scene/CloseUp.h"

class Counter20 final : public Screen<Counter20, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Counter20.csb";
};
