#pragma once

#include "scene/CloseUp.h"

class Ceiling15 final : public Screen<Ceiling15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Ceiling15.csb";
};
