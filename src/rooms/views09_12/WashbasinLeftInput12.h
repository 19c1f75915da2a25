#pragma once

#include "scene/CloseUp.h"

class WashbasinLeftInput12 final : public Screen<WashbasinLeftInput12, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "WashbasinLeftInput12.csb";
};
