#pragma once

#include "scene/CloseUp.h"

class WashbasinRight12 final : public Screen<WashbasinRight12, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "WashbasinRight12.csb";
};
