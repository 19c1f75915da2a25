#pragma once

#include "scene/CloseUp.h"

class Tv13 final : public Screen<Tv13, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Tv13.csb";
};
