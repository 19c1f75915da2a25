#pragma once

#include "scene/CloseUp.h"

/// The television's picture of the painting's peak, with the steps at which it is tapped.
class TvNumber9_2 final : public Screen<TvNumber9_2, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TvNumber9_2.csb";
};
