#pragma once

#include "scene/CloseUp.h"

/// The glass in the fourth drawer, seen from above: ice in its four sections, as the minibar's bars want.
class GlassLookdown13 final : public Screen<GlassLookdown13, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "GlassLookdown13.csb";
};
