#pragma once

#include "rooms/mechanisms/Telephone.h"

/// The number on the room-service memo reaches the front desk, which has seen to the toilet: the panel there shows
/// it at once.
class Telephone15 final : public Screen<Telephone15, Telephone> {
public:
    static constexpr auto LAYER_NAME = "Telephone15.csb";
    static constexpr auto CORRECT_ARRAY = Answers::Telephone15;

    Telephone15() : Screen(Conditions::EveningCallMade, CORRECT_ARRAY, DISPLAY_KEYS, Sentences::EveningCall, true) {}

private:
    static constexpr std::size_t DISPLAY_KEYS = 8;

    /// The memo lies in the dining room, which the card key opens.
    bool prerequisite() const override { return used(Items::EveningCardKey); }
    void afterCall() override;
};
