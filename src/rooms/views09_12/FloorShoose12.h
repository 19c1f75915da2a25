#pragma once

#include "scene/CloseUp.h"

class FloorShoose12 final : public Screen<FloorShoose12, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "FloorShoose12.csb";
};
