#pragma once

#include "scene/CloseUp.h"

class TvBoard9_4 final : public Screen<TvBoard9_4, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TvBoard9_4.csb";
};
