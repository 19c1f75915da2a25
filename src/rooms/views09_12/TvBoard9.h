#pragma once

#include "scene/CloseUp.h"

class TvBoard9 final : public Screen<TvBoard9, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TvBoard9.csb";
};
