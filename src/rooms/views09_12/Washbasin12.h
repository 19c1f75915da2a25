#pragma once

#include "scene/CloseUp.h"

class Washbasin12 final : public Screen<Washbasin12, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Washbasin12.csb";
};
