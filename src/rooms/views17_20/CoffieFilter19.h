#pragma once

#include "scene/CloseUp.h"

class CoffieFilter19 final : public Screen<CoffieFilter19, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "CoffieFilter19.csb";
};
