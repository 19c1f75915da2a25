#pragma once

#include "rooms/views13_16/SwitchInput15.h"
#include "rooms/views13_16/WaterHeater15.h"
#include "scene/CloseUp.h"

/// The corridor's wall with the water heater and the row of switches.
class SwitchView15 final : public Screen<SwitchView15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "SwitchView15.csb";

private:
    void build() override {
        opens<WaterHeater15>("heater");
        opens<SwitchInput15>("switch");
    }
};
