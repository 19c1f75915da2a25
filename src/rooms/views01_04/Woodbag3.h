#pragma once

#include "rooms/mechanisms/Container.h"
#include "rooms/views01_04/WoodbagInput3.h"

/// The locked wooden bag on the bed.
class Woodbag3 final : public Screen<Woodbag3, Container> {
public:
    static constexpr auto LAYER_NAME = "Woodbag3.csb";

    Woodbag3()
        : Screen(Items::Tongs, lockedBy<WoodbagInput3>(Conditions::WoodbagUnlocked, Conditions::WoodbagOpened)) {}
};
