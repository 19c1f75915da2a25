#pragma once

#include "scene/CloseUp.h"

class Birds14 final : public Screen<Birds14, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Birds14.csb";
};
