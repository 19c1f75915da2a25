#pragma once

#include "scene/CloseUp.h"

class Counter18 final : public Screen<Counter18, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Counter18.csb";
};
