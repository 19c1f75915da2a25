#pragma once

#include "scene/CloseUp.h"

class NinjaBack15 final : public Screen<NinjaBack15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "NinjaBack15.csb";
};
