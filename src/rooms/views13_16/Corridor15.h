#pragma once

#include "scene/CloseUp.h"

class Corridor15 final : public Screen<Corridor15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Corridor15.csb";
};
