#pragma once

#include "rooms/mechanisms/SequenceLock.h"

/// Three buttons on the chest's third drawer, to be pressed as the record of wall 13 calls them, once it has played.
class ChestInput15 final : public Screen<ChestInput15, SequenceLock> {
public:
    static constexpr auto LAYER_NAME = "ChestInput15.csb";
    static constexpr auto CORRECT_ARRAY = Answers::ChestInput15;

    ChestInput15() : Screen(Conditions::EveningChestUnlocked, CORRECT_ARRAY, 3) {}

private:
    bool prerequisite() const override { return used(Items::EveningDisc); }
};
