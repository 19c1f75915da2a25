#pragma once

#include "rooms/mechanisms/CyclingLock.h"

/// The water heater's four buttons, set to the symbols seen far off through the binoculars.
class WaterHeater11 final : public BarLock<WaterHeater11, Answers::WaterHeater11, 0, 4> {
public:
    static constexpr auto LAYER_NAME = "WaterHeater11.csb";

    WaterHeater11() : BarLock(Conditions::MorningWaterHeaterUnlocked) {}
    void loadLayer() override;

private:
    bool prerequisite() const override { return got(Items::MorningBinoculars); }
    void close() override;
};
