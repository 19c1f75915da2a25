#pragma once

#include "scene/CloseUp.h"

class MiniBarLeft11 final : public Screen<MiniBarLeft11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "MiniBarLeft11.csb";
};
