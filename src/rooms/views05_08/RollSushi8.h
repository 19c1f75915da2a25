#pragma once

#include "scene/CloseUp.h"

/// The cut roll: its slices show the number of a drawer on wall 7.
class RollSushi8 final : public Screen<RollSushi8, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "RollSushi8.csb";
};
