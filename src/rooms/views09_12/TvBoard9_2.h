#pragma once

#include "scene/CloseUp.h"

class TvBoard9_2 final : public Screen<TvBoard9_2, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TvBoard9_2.csb";
};
