#pragma once

#include "scene/CloseUp.h"

class ShowerRack16 final : public Screen<ShowerRack16, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "ShowerRack16.csb";
};
