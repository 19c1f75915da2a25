#pragma once

#include "rooms/mechanisms/Container.h"
#include "rooms/views05_08/BoxInput8.h"

/// The chef's box, with tongs and chopsticks inside.
class Box8 final : public Screen<Box8, Container> {
public:
    static constexpr auto LAYER_NAME = "Box8.csb";

    Box8()
        : Screen(std::vector{Items::DiningTongs, Items::Chopsticks},
                 lockedBy<BoxInput8>(Conditions::DiningBoxUnlocked, Conditions::DiningBoxOpened)) {}
};
