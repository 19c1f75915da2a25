#pragma once

#include "scene/CloseUp.h"

class FireplaceView14 final : public Screen<FireplaceView14, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "FireplaceView14.csb";
};
