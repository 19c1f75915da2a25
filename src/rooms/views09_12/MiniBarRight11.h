#pragma once

#include "rooms/mechanisms/Container.h"
#include "rooms/views09_12/MiniBarRightKey11.h"

/// The mini-bar's locked right door, with the binoculars behind it.
class MiniBarRight11 final : public Screen<MiniBarRight11, Container> {
public:
    static constexpr auto LAYER_NAME = "MiniBarRight11.csb";

    MiniBarRight11()
        : Screen(Items::MorningBinoculars,
                 lockedBy<MiniBarRightKey11>(Items::MorningKey, Conditions::MorningMiniBarRightOpened)) {}
    void loadLayer() override;
};
