#pragma once

#include "scene/CloseUp.h"

class DoorKnob15 final : public Screen<DoorKnob15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "DoorKnob15.csb";
};
