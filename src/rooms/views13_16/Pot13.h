#pragma once

#include "scene/CloseUp.h"

class Pot13 final : public Screen<Pot13, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Pot13.csb";
};
