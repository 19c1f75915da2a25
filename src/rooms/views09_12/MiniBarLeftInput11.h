#pragma once

#include "scene/CloseUp.h"

class MiniBarLeftInput11 final : public Screen<MiniBarLeftInput11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "MiniBarLeftInput11.csb";
};
