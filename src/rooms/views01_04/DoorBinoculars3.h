#pragma once

#include "scene/CloseUp.h"

/// The hall through the peephole. Its three compasses open the right bedside drawer.
class DoorBinoculars3 final : public Screen<DoorBinoculars3, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "DoorBinoculars3.csb";
};
