#pragma once

#include "scene/CloseUp.h"

class IceBucket13 final : public Screen<IceBucket13, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "IceBucket13.csb";
};
