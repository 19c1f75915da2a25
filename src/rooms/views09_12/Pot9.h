#pragma once

#include "scene/CloseUp.h"

class Pot9 final : public Screen<Pot9, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Pot9.csb";
};
