#pragma once

#include "scene/CloseUp.h"

class SofaRight10 final : public Screen<SofaRight10, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "SofaRight10.csb";
};
