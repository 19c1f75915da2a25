#pragma once

#include "scene/CloseUp.h"

class WineBottle11 final : public Screen<WineBottle11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "WineBottle11.csb";
};
