#pragma once

#include "scene/CloseUp.h"

class Art11 final : public Screen<Art11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Art11.csb";
};
