#pragma once

#include "rooms/mechanisms/PaintingLock.h"

/// The painting over the mini-bar, with four buttons on its frame: pressed in the order of the card inside the right
/// door, they let it hang askew, and the fork can be pulled down from behind it.
class Art15 final : public Screen<Art15, PaintingLock> {
public:
    static constexpr auto LAYER_NAME = "Art15.csb";
    static constexpr auto CORRECT_ARRAY = Answers::Art15;

    Art15() : Screen(Conditions::EveningPaintingUnlocked, CORRECT_ARRAY, Items::Fork) {}
    void loadLayer() override;
};
