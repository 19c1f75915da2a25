#pragma once

#include "rooms/mechanisms/AirconCutIn.h"

/// The air conditioner blows out the coffee mill's lever.
class Aircon3 final : public Screen<Aircon3, AirconCutIn> {
public:
    static constexpr auto LAYER_NAME = "Aircon3.csb";

    Aircon3() : Screen(Items::Remote, Conditions::AirconStarted, Sounds::FALL) {}
};
