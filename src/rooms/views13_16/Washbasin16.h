#pragma once

#include "scene/CloseUp.h"

class Washbasin16 final : public Screen<Washbasin16, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Washbasin16.csb";
};
