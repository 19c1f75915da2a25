#pragma once

#include "scene/CloseUp.h"

class MiniBarLeftInput15 final : public Screen<MiniBarLeftInput15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "MiniBarLeftInput15.csb";
};
