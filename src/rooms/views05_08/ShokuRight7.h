#pragma once

#include "scene/CloseUp.h"

/// The last two bowls of the New Year trays.
class ShokuRight7 final : public Screen<ShokuRight7, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ShokuRight7.csb";
};
