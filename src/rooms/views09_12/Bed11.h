#pragma once

#include "scene/CloseUp.h"

class Bed11 final : public Screen<Bed11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Bed11.csb";
};
