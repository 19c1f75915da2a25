#pragma once

#include "scene/CloseUp.h"

/// The mini-bar's right door, unlocked, with the heater on the counter above. A card is pinned inside the door.
class MiniBarRight15 final : public Screen<MiniBarRight15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "MiniBarRight15.csb";

    void loadLayer() override;
    /// Its strips go by the name of the mini-bar hub, with a small b, as its layout says.
    void fitStrips() override { adjusumentBarSize("MinibarRight15"); }

private:
    void build() override;
    void open();
};
