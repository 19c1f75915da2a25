#pragma once

#include "scene/CloseUp.h"

class FireplaceWhite10 final : public Screen<FireplaceWhite10, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "FireplaceWhite10.csb";
};
