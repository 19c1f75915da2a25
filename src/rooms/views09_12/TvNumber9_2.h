#pragma once

#include "scene/CloseUp.h"

class TvNumber9_2 final : public Screen<TvNumber9_2, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TvNumber9_2.csb";
};
