#pragma once

#include "scene/CloseUp.h"

/// The purple fan, from which the sponge hangs.
class Sensu1_5 final : public Screen<Sensu1_5, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Sensu1_5.csb";

private:
    void build() override { offers(Items::Sponge, "sponge"); }
};
