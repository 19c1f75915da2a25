#pragma once

#include "scene/CloseUp.h"

class MiniBarLeft15 final : public Screen<MiniBarLeft15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "MiniBarLeft15.csb";
};
