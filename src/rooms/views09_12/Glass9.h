#pragma once

#include "scene/CloseUp.h"

class Glass9 final : public Screen<Glass9, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Glass9.csb";
};
