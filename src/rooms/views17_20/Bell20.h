#pragma once

#include "scene/CloseUp.h"

class Bell20 final : public Screen<Bell20, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Bell20.csb";
};
