#pragma once

#include "rooms/common/PaintingStash.h"
#include "rooms/common/SequenceLock.h"
#include "scene/SwipeHold.h"

/// The painting over the mini-bar, with four buttons on its frame: pressed in the order of the card inside the right
/// door, they let it hang askew, and the fork can be pulled down from behind it.
class Art15 final : public Screen<Art15, SequenceLock> {
public:
    static constexpr auto LAYER_NAME = "Art15.csb";
    static constexpr auto CORRECT_ARRAY = Answers::Art15;

    Art15() : Screen(Conditions::EveningPaintingUnlocked, CORRECT_ARRAY, 4) {}
    void loadLayer() override;

private:
    void build() override;
    void onPressed(int number) override;
    void close() override;
    /// The card comes down from behind the tilted painting to its rest.
    void slideCardOut();

    std::optional<PaintingStash> stash_;
    /// The card is pulled downwards, which would be a swipe back.
    SwipeHold swipeHold_;
};
