#pragma once

#include "scene/CloseUp.h"

class FaucetLeft16 final : public Screen<FaucetLeft16, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "FaucetLeft16.csb";
};
