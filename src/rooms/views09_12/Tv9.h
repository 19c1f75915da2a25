#pragma once

#include "scene/CloseUp.h"

class Tv9 final : public Screen<Tv9, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Tv9.csb";
};
