#pragma once

#include "scene/CloseUp.h"

class FaucetRight16 final : public Screen<FaucetRight16, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "FaucetRight16.csb";
};
