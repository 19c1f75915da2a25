#pragma once

#include "rooms/mechanisms/Keyhole.h"

/// The keyhole of the mini-bar's right door, for the key from under the faucet.
class MiniBarRightKey11 final : public Screen<MiniBarRightKey11, Keyhole> {
public:
    static constexpr auto LAYER_NAME = "MiniBarRightKey11.csb";

    MiniBarRightKey11() : Screen(Items::MorningKey) {}
};
