#pragma once

#include "scene/CloseUp.h"

class TvNumber9_3 final : public Screen<TvNumber9_3, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TvNumber9_3.csb";
};
