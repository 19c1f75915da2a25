#pragma once

#include "scene/CloseUp.h"

/// The pot on the TV board, which only knocks until the hammer breaks it; half of the disc lies inside.
class Pot9 final : public Screen<Pot9, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Pot9.csb";

    void loadLayer() override;

private:
    void build() override;
    void knock();
    void smash();
};
