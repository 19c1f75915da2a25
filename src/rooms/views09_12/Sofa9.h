#pragma once

#include "scene/CloseUp.h"

class Sofa9 final : public Screen<Sofa9, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Sofa9.csb";
};
