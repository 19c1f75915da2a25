#pragma once

#include "scene/CloseUp.h"

class GlassLookdown13 final : public Screen<GlassLookdown13, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "GlassLookdown13.csb";
};
