#pragma once

#include "scene/CloseUp.h"

class WashbasinLeft16 final : public Screen<WashbasinLeft16, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "WashbasinLeft16.csb";
};
