#pragma once

#include "scene/CloseUp.h"

class WashbasinView12 final : public Screen<WashbasinView12, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "WashbasinView12.csb";
};
