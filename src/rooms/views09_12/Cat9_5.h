#pragma once

#include "scene/CloseUp.h"

/// The fifth cat's picture, above the pot, which lies broken below once the hammer has struck it.
class Cat9_5 final : public Screen<Cat9_5, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Cat9_5.csb";

    void loadLayer() override { showIf("broken", used(Items::MorningHammer)); }
};
