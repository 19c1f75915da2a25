#pragma once

#include "scene/CloseUp.h"

class Shower12 final : public Screen<Shower12, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Shower12.csb";
};
