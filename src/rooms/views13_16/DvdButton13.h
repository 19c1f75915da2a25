#pragma once

#include "rooms/mechanisms/SequenceLock.h"

/// The DVD player's five buttons, pressed in the order in which the birds of wall 14 fly off their perches.
class DvdButton13 final : public Screen<DvdButton13, SequenceLock> {
public:
    static constexpr auto LAYER_NAME = "DvdButton13.csb";
    static constexpr auto CORRECT_ARRAY = Answers::DvdButton13;
    static constexpr int BUTTON_COUNT = 5;

    DvdButton13() : Screen(Conditions::DvdPlayerUnlocked, CORRECT_ARRAY, BUTTON_COUNT, "button_") {}

private:
    void onPressed(int number) override;
    /// The press order keeps input away a second longer than the other locks, while the tray gets ready.
    float openingTime() const override { return 3; }
};
