#pragma once

#include "scene/CloseUp.h"

class Faucet12 final : public Screen<Faucet12, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Faucet12.csb";
};
