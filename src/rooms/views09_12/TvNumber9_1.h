#pragma once

#include "scene/CloseUp.h"

/// The television's picture of the painting's sun, with the steps at which it is tapped.
class TvNumber9_1 final : public Screen<TvNumber9_1, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TvNumber9_1.csb";
};
