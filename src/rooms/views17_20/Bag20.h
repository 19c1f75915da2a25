#pragma once

#include "rooms/mechanisms/Container.h"

/// The woman's bag by the counter, shut again at each visit: a bonus collectible lies in it.
class Bag20 final : public Screen<Bag20, Container> {
public:
    static constexpr auto LAYER_NAME = "Bag20.csb";

    Bag20() : Screen(Items::Bonus3, std::nullopt, Sounds::BTN_CUTE, 0.2f) {}
};
