#pragma once

#include "scene/CloseUp.h"

class WashbasinLeft12 final : public Screen<WashbasinLeft12, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "WashbasinLeft12.csb";
};
