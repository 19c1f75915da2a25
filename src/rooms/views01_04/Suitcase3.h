/*
 * Puts the cord in a container behind a lock: SuitcaseInput3 solves it, and the case then has an
 * opened state of its own.
 */
#pragma once

#include "rooms/mechanisms/Container.h"
#include "rooms/views01_04/SuitcaseInput3.h"

/// The locked suitcase by the door.
class Suitcase3 final : public Screen<Suitcase3, Container> {
public:
    static constexpr auto LAYER_NAME = "Suitcase3.csb";

    // The first condition must be the one SuitcaseInput3 is built with, or solving the lock would
    // not release the case.
    Suitcase3()
        : Screen(Items::Cord, lockedBy<SuitcaseInput3>(Conditions::SuitcaseUnlocked, Conditions::SuitcaseOpened)) {}
};
