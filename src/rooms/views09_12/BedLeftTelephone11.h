#pragma once

#include "rooms/mechanisms/Telephone.h"

/// The two players' typed halves make the number. The call is answered by the front desk, and the room carries
/// the story on once the receiver is down.
class BedLeftTelephone11 final : public Screen<BedLeftTelephone11, Telephone> {
public:
    static constexpr auto LAYER_NAME = "BedLeftTelephone11.csb";
    static constexpr auto CORRECT_ARRAY = Answers::BedLeftTelephone11;
    /// Its first six keys, the last six dialled, place the call as well.
    static constexpr auto PASSWORD = Answers::BedLeftTelephone11Password;

    BedLeftTelephone11() : Screen(Conditions::MorningCallMade, CORRECT_ARRAY, DISPLAY_KEYS, Sentences::MorningCall) {}

private:
    static constexpr std::size_t DISPLAY_KEYS = 8;

    bool isAnswerSet() const override;
    bool prerequisite() const override { return used(Items::ToneArm) && used(Items::MorningDisc); }
    /// Leaves with the bedside table and the bed in the dark.
    void afterCall() override { leave(2); }
};
