#pragma once

#include "scene/CloseUp.h"

/// A cat's picture above the television, whose dark screen shows below it until the DVD plays.
class Cat9_3 final : public Screen<Cat9_3, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Cat9_3.csb";

    void loadLayer() override { showIf("black", !used(Items::Dvd)); }
};
