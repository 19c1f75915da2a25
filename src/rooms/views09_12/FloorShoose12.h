#pragma once

#include "scene/CloseUp.h"

/// The bathing guest's shoes on the floor, with her phone beside them.
class FloorShoose12 final : public Screen<FloorShoose12, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "FloorShoose12.csb";

private:
    void build() override { offers(Items::MorningPhone, "item"); }
};
