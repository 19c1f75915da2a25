#pragma once

#include "rooms/mechanisms/PaintingLock.h"

/// The painting over the mini-bar: its sun, peak, boat and birds are tapped in the order of the television's number
/// pictures. Then it hangs askew, and the door's card can be pulled down from behind it.
class Art11 final : public Screen<Art11, PaintingLock> {
public:
    static constexpr auto LAYER_NAME = "Art11.csb";
    static constexpr auto CORRECT_ARRAY = Answers::Art11;

    Art11() : Screen(Conditions::MorningPaintingUnlocked, CORRECT_ARRAY, Items::CardKey, Sounds::DOOR_OPEN_LIGHT) {}
    void loadLayer() override;

private:
    void build() override;
    bool prerequisite() const override { return used(Items::Dvd); }
};
