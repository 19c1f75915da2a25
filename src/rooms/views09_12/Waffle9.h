#pragma once

#include "scene/CloseUp.h"

/// The low table, where the fan's plug lies once the fan has stopped.
class Waffle9 final : public Screen<Waffle9, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Waffle9.csb";

    void loadLayer() override { showIf("item", done(Conditions::MorningFanStopped) && !got(Items::MorningCord)); }

private:
    void build() override { offers(Items::MorningCord, "item"); }
};
