#pragma once

#include "scene/CloseUp.h"

/// The number that the cola hid: printed on the bottle in the colour of the drink.
class ColaNumber1 final : public Screen<ColaNumber1, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ColaNumber1.csb";
};
