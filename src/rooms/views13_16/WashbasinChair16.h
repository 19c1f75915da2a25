#pragma once

#include "scene/CloseUp.h"

class WashbasinChair16 final : public Screen<WashbasinChair16, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "WashbasinChair16.csb";
};
