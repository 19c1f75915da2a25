#pragma once

#include "rooms/mechanisms/Container.h"
#include "rooms/views05_08/SuitcaseInput5.h"

/// A traveller's suitcase left at the end of the counter.
class Suitcase5 final : public Screen<Suitcase5, Container> {
public:
    static constexpr auto LAYER_NAME = "Suitcase5.csb";

    Suitcase5()
        : Screen(Items::Lipstick,
                 lockedBy<SuitcaseInput5>(Conditions::DiningSuitcaseUnlocked, Conditions::DiningSuitcaseOpened)) {}
};
