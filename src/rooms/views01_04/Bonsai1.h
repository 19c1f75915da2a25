#pragma once

#include "rooms/mechanisms/TrimmedBonsai.h"

/// A screwdriver is caught in the branches.
class Bonsai1 final : public Screen<Bonsai1, TrimmedBonsai> {
public:
    static constexpr auto LAYER_NAME = "Bonsai1.csb";

    Bonsai1() : Screen(Items::Scissors, Items::Screwdriver) {}
    void loadLayer() override;
};
