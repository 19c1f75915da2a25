#pragma once

#include "scene/CloseUp.h"

class MiniBarRight15 final : public Screen<MiniBarRight15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "MiniBarRight15.csb";
};
