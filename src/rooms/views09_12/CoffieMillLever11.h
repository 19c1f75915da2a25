#pragma once

#include "scene/CloseUp.h"

class CoffieMillLever11 final : public Screen<CoffieMillLever11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "CoffieMillLever11.csb";
};
