#pragma once

#include "scene/CloseUp.h"

/// The mini-bar's right door, unlocked, with the heater on the counter above. A card is pinned inside the door.
class MiniBarRight15 final : public Screen<MiniBarRight15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "MiniBarRight15.csb";

    void loadLayer() override;

private:
    void build() override;
    void open();
};
