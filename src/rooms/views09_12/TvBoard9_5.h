#pragma once

#include "scene/CloseUp.h"

class TvBoard9_5 final : public Screen<TvBoard9_5, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TvBoard9_5.csb";
};
