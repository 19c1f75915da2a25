#pragma once

#include "scene/CloseUp.h"

/// A cat's picture above the television, whose dark screen shows below it until the DVD plays.
class Cat9_4 final : public Screen<Cat9_4, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Cat9_4.csb";

    void loadLayer() override { showIf("black", !used(Items::Dvd)); }
};
