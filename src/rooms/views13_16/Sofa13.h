#pragma once

#include "scene/CloseUp.h"

class Sofa13 final : public Screen<Sofa13, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Sofa13.csb";
};
