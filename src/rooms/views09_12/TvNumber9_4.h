#pragma once

#include "scene/CloseUp.h"

/// The television's picture of the painting's birds, with the steps at which it is tapped.
class TvNumber9_4 final : public Screen<TvNumber9_4, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TvNumber9_4.csb";
};
