#pragma once

#include "scene/CloseUp.h"

class TvBoard13 final : public Screen<TvBoard13, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TvBoard13.csb";
};
