#pragma once

#include "scene/CloseUp.h"

class MemoView18 final : public Screen<MemoView18, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "MemoView18.csb";
};
