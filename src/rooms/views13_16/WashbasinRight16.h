#pragma once

#include "scene/CloseUp.h"

class WashbasinRight16 final : public Screen<WashbasinRight16, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "WashbasinRight16.csb";
};
