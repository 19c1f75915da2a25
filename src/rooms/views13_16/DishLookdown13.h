#pragma once

#include "scene/CloseUp.h"

/// The fifth drawer seen from above: six stacks of dishes, the clue of its compartment's bars.
class DishLookdown13 final : public Screen<DishLookdown13, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "DishLookdown13.csb";
};
