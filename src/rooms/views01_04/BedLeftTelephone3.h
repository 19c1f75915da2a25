#pragma once

#include "rooms/mechanisms/Telephone.h"
#include "rooms/views01_04/Table1.h"

/// The number on the record reaches the front desk, which sends ice to the table.
class BedLeftTelephone3 final : public Screen<BedLeftTelephone3, Telephone> {
public:
    static constexpr auto LAYER_NAME = "BedLeftTelephone3.csb";
    static constexpr auto CORRECT_ARRAY = Answers::BedLeftTelephone3;

    BedLeftTelephone3() : Screen(Conditions::CallMade, CORRECT_ARRAY, DISPLAY_KEYS, Sentences::NightCall) {}

private:
    static constexpr std::size_t DISPLAY_KEYS = 7;

    bool prerequisite() const override { return used(Items::Disc); }
    void afterCall() override { push<Table1>(); }
};
