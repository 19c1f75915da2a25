#pragma once

#include "scene/CloseUp.h"

/// The tub. It fills at the first look after the water heater is on, and then takes the bath bomb.
class Onsen4 final : public Screen<Onsen4, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Onsen4.csb";

    /// Makes a picture of the tub's water agree with the progress.
    static void showWater(engine::Node& water);

    void loadLayer() override;

private:
    void build() override;
    void fill();
    void close() { leaveBehindCurtain(2); }
    void pour();
};
