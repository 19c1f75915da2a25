#pragma once

#include "scene/CloseUp.h"

class Map11 final : public Screen<Map11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Map11.csb";
};
