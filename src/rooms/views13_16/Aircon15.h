#pragma once

#include "rooms/mechanisms/AirconCutIn.h"

/// The air conditioner of the evening, started by the remote: what it blows out lands on the table.
class Aircon15 final : public Screen<Aircon15, AirconCutIn> {
public:
    static constexpr auto LAYER_NAME = "Aircon15.csb";

    Aircon15() : Screen(Items::EveningRemote, Conditions::EveningAirconStarted, Sounds::CLOSE_BOOK) {}
    // The night's strips fit this picture too.
    void fitStrips() override { adjusumentBarSize("Aircon3"); }
};
