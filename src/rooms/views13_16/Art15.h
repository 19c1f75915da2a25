#pragma once

#include "scene/CloseUp.h"

class Art15 final : public Screen<Art15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Art15.csb";
};
