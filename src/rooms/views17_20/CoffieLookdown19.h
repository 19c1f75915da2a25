#pragma once

#include "scene/CloseUp.h"

class CoffieLookdown19 final : public Screen<CoffieLookdown19, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "CoffieLookdown19.csb";
};
