#pragma once

#include "scene/CloseUp.h"

class DoorFloor11 final : public Screen<DoorFloor11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "DoorFloor11.csb";
};
