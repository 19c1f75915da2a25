#pragma once

#include "scene/CloseUp.h"

class TeaCup10 final : public Screen<TeaCup10, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TeaCup10.csb";
};
