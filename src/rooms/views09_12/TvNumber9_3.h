#pragma once

#include "scene/CloseUp.h"

/// The television's picture of the painting's boat, with the steps at which it is tapped.
class TvNumber9_3 final : public Screen<TvNumber9_3, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TvNumber9_3.csb";
};
