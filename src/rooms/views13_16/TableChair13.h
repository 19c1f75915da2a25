#pragma once

#include "scene/CloseUp.h"

/// The chair by the sofa. The fan blew the chopsticks off it; they lie on the seat once the fan stands still.
class TableChair13 final : public Screen<TableChair13, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TableChair13.csb";

    void loadLayer() override { showIf("item", done(Conditions::EveningFanStopped) && !got(Items::EveningChopsticks)); }

private:
    void build() override { offers(Items::EveningChopsticks, "item"); }
};
