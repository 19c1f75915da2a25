#pragma once

#include "scene/CloseUp.h"

/// The fifth drawer seen from above: six stacks of dishes, and the disc once it has been played.
class DishLookdown13 final : public Screen<DishLookdown13, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "DishLookdown13.csb";

    void loadLayer() override { showIf("disc", used(Items::EveningDisc)); }
};
