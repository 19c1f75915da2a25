#pragma once

#include "scene/CloseUp.h"

class Shoose15 final : public Screen<Shoose15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Shoose15.csb";
};
