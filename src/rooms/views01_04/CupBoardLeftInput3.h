#pragma once

#include "rooms/mechanisms/SequenceLock.h"

/// Four shapes to press in the order of the fireworks.
class CupBoardLeftInput3 final : public Screen<CupBoardLeftInput3, SequenceLock> {
public:
    static constexpr auto LAYER_NAME = "CupBoardLeftInput3.csb";
    static constexpr auto CORRECT_ARRAY = Answers::CupBoardLeftInput3;

    CupBoardLeftInput3() : Screen(Conditions::CupboardUnlocked, CORRECT_ARRAY, 4) {}

private:
    bool prerequisite() const override { return got(Items::Binoculars) && used(Items::Wiper); }
};
