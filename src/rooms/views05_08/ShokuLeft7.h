#pragma once

#include "scene/CloseUp.h"

/// The first two bowls of the New Year trays.
class ShokuLeft7 final : public Screen<ShokuLeft7, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ShokuLeft7.csb";
};
