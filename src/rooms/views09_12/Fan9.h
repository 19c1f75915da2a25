#pragma once

#include "scene/CloseUp.h"

class Fan9 final : public Screen<Fan9, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Fan9.csb";
};
