#pragma once

#include "rooms/mechanisms/Container.h"

/// The guest's leather bag on the counter, which opens without a sound.
class Bag5 final : public Screen<Bag5, Container> {
public:
    static constexpr auto LAYER_NAME = "Bag5.csb";

    Bag5() : Screen(Items::DiningMatchBox, std::nullopt, nullptr) {}
};
