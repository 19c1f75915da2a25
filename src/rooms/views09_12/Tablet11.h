#pragma once

#include "scene/CloseUp.h"

class Tablet11 final : public Screen<Tablet11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Tablet11.csb";
};
