#pragma once

#include "scene/CloseUp.h"

class IhHeater15 final : public Screen<IhHeater15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "IhHeater15.csb";
};
