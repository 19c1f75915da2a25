#pragma once

#include "scene/CloseUp.h"

class Fan13 final : public Screen<Fan13, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Fan13.csb";
};
