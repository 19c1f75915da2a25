#pragma once

#include "scene/CloseUp.h"

#include <array>

/// The wall by the toilet: a clock on the panel of buttons, which runs on two batteries, and the paper holder.
class ToiletButtonView11 final : public Screen<ToiletButtonView11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ToiletButtonView11.csb";

    /// Which batteries sit in the clock. Set again from the items at every visit, so that no new game inherits one.
    static inline auto& BatteryList = kept("BatteryList", Lifetime::Game, std::array{false, false});

    void loadLayer() override;

private:
    void build() override;
    void setupClock();
    void tapClock();
    void closeClock();
    void insert(std::size_t slot, Items battery);
};
