#pragma once

#include "rooms/common/PaintingStash.h"
#include "rooms/common/SequenceLock.h"
#include "scene/SwipeHold.h"

/// The painting over the mini-bar: its sun, peak, boat and birds are tapped in the order of the television's number
/// pictures. Then it hangs askew, and the door's card can be pulled down from behind it.
class Art11 final : public Screen<Art11, SequenceLock> {
public:
    static constexpr auto LAYER_NAME = "Art11.csb";
    static constexpr auto CORRECT_ARRAY = Answers::Art11;

    Art11() : Screen(Conditions::MorningPaintingUnlocked, CORRECT_ARRAY, 4) {}
    void loadLayer() override;

private:
    void build() override;
    bool prerequisite() const override { return used(Items::Dvd); }
    void onPressed(int number) override;
    void close() override;
    /// The card comes down from behind the tilted painting to its rest.
    void slideCardOut();

    std::optional<PaintingStash> stash_;
    /// The card is pulled downwards, which would be a swipe back.
    SwipeHold swipeHold_;
};
