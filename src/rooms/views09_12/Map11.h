#pragma once

#include "scene/CloseUp.h"

/// The plan of the floor on the door, whose switch panel points each knob's way.
class Map11 final : public Screen<Map11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Map11.csb";
};
