#pragma once

#include "scene/CloseUp.h"

/// The wine bottles on the board, dark until the DVD lights the television.
class WineBottles13 final : public Screen<WineBottles13, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "WineBottles13.csb";

    void loadLayer() override { showIf("black", !used(Items::EveningDvd)); }
};
