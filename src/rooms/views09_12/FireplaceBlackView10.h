#pragma once

#include "scene/CloseUp.h"

class FireplaceBlackView10 final : public Screen<FireplaceBlackView10, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "FireplaceBlackView10.csb";
};
