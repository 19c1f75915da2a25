#pragma once

#include "scene/CloseUp.h"

class CoffieMillLever15 final : public Screen<CoffieMillLever15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "CoffieMillLever15.csb";
};
