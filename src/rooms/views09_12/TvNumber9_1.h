#pragma once

#include "scene/CloseUp.h"

class TvNumber9_1 final : public Screen<TvNumber9_1, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TvNumber9_1.csb";
};
