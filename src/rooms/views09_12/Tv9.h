#pragma once

#include "rooms/mechanisms/Television.h"

/// The television on the TV board. Dark until the DVD is in the player; then four spots on its screen show the
/// painting's areas with their step numbers.
class Tv9 final : public Screen<Tv9, Television> {
public:
    static constexpr auto LAYER_NAME = "Tv9.csb";

    void loadLayer() override;

private:
    void build() override;
};
