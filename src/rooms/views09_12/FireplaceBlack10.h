#pragma once

#include "scene/CloseUp.h"

class FireplaceBlack10 final : public Screen<FireplaceBlack10, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "FireplaceBlack10.csb";
};
