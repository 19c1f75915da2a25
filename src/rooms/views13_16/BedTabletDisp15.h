#pragma once

#include "rooms/mechanisms/SequenceLock.h"

/// Three buttons drawn as the cartoon's three pictures: pressed in the order of the show, they switch the television
/// on, seen at the table.
class BedTabletDisp15 final : public Screen<BedTabletDisp15, SequenceLock> {
public:
    static constexpr auto LAYER_NAME = "BedTabletDisp15.csb";
    static constexpr auto CORRECT_ARRAY = Answers::BedTabletDisp15;

    BedTabletDisp15() : Screen(Conditions::EveningTabletUnlocked, CORRECT_ARRAY, BUTTON_COUNT) {}

private:
    static constexpr int BUTTON_COUNT = 3;

    bool prerequisite() const override { return used(Items::EveningDvd); }
    void onPressed(int /*number*/) override { playEffect(Sounds::TABLET); }
    void close() override;
};
