#pragma once

#include "scene/CloseUp.h"

/// The wall clock above the TV board, seen from the board.
class ClockView13 final : public Screen<ClockView13, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ClockView13.csb";

    void loadLayer() override;

private:
    void build() override;
};
