#pragma once

#include "scene/CloseUp.h"

class WashbasinLeftInput16 final : public Screen<WashbasinLeftInput16, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "WashbasinLeftInput16.csb";
};
