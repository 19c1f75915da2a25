#pragma once

#include "scene/CloseUp.h"

class DoorKey11 final : public Screen<DoorKey11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "DoorKey11.csb";
};
