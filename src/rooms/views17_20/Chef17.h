#pragma once

#include "scene/CloseUp.h"

class Chef17 final : public Screen<Chef17, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Chef17.csb";
};
