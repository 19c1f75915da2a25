#pragma once

#include "scene/CloseUp.h"

class Corridor11 final : public Screen<Corridor11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Corridor11.csb";
};
