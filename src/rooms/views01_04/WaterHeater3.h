#pragma once

#include "rooms/mechanisms/SequenceLock.h"

/// The bath's control panel, to be pressed left and right as the fish swim on the mini bar's dishes.
class WaterHeater3 final : public Screen<WaterHeater3, SequenceLock> {
public:
    static constexpr auto LAYER_NAME = "WaterHeater3.csb";
    static constexpr auto CORRECT_ARRAY = Answers::WaterHeater3;

    WaterHeater3() : Screen(Conditions::WaterHeaterUnlocked, CORRECT_ARRAY, 2) {}

private:
    void build() override;
    bool prerequisite() const override { return done(Conditions::CupboardUnlocked); }
    void close() override;
};
