#pragma once

#include "scene/CloseUp.h"

class TvBoard9_1 final : public Screen<TvBoard9_1, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TvBoard9_1.csb";
};
