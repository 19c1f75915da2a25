#pragma once

#include "scene/CloseUp.h"

/// The cups in the fifth drawer, from above.
class CupLookdown1 final : public Screen<CupLookdown1, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "CupLookdown1.csb";

    void loadLayer() override { showIf("obj", used(Items::Disc)); }
};
