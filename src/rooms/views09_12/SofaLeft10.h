#pragma once

#include "scene/CloseUp.h"

class SofaLeft10 final : public Screen<SofaLeft10, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "SofaLeft10.csb";
};
