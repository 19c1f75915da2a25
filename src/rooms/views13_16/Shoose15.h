#pragma once

#include "scene/CloseUp.h"

/// The sleeping diner's shoes, with the bath bomb tucked into one.
class Shoose15 final : public Screen<Shoose15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Shoose15.csb";

private:
    void build() override { offers(Items::EveningBathBomb, "item"); }
};
