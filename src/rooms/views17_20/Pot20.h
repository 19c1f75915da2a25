#pragma once

#include "scene/CloseUp.h"

class Pot20 final : public Screen<Pot20, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Pot20.csb";
};
