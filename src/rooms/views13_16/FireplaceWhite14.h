#pragma once

#include "scene/CloseUp.h"

class FireplaceWhite14 final : public Screen<FireplaceWhite14, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "FireplaceWhite14.csb";
};
