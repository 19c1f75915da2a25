#pragma once

#include "rooms/common/SequenceLock.h"

/// The bath's control panel, to be pressed left and right as the fish swim on the mini bar's dishes.
class WaterHeater3 final : public Screen<WaterHeater3, SequenceLock> {
public:
    static constexpr auto LAYER_NAME = "WaterHeater3.csb";

    WaterHeater3() : Screen(Conditions::WaterHeaterUnlocked, Answers::WaterHeater3, 2) {}

private:
    void build() override;
    bool prerequisite() const override { return done(Conditions::CupboardUnlocked); }
    void onSolved() override;
};
