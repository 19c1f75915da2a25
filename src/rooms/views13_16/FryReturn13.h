#pragma once

#include "scene/CloseUp.h"

class FryReturn13 final : public Screen<FryReturn13, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "FryReturn13.csb";
};
