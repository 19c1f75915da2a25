#pragma once

#include "scene/CloseUp.h"

class Bed15 final : public Screen<Bed15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Bed15.csb";
};
