#pragma once

#include "scene/CloseUp.h"

class TvNumber9_4 final : public Screen<TvNumber9_4, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TvNumber9_4.csb";
};
