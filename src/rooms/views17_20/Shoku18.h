#pragma once

#include "scene/CloseUp.h"

class Shoku18 final : public Screen<Shoku18, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Shoku18.csb";
};
