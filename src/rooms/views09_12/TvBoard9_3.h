#pragma once

#include "scene/CloseUp.h"

class TvBoard9_3 final : public Screen<TvBoard9_3, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TvBoard9_3.csb";
};
