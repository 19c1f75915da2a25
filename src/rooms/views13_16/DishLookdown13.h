#pragma once

#include "scene/CloseUp.h"

class DishLookdown13 final : public Screen<DishLookdown13, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "DishLookdown13.csb";
};
