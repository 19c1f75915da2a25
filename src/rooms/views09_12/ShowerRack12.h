#pragma once

#include "scene/CloseUp.h"

class ShowerRack12 final : public Screen<ShowerRack12, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ShowerRack12.csb";
};
