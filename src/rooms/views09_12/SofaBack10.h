#pragma once

#include "scene/CloseUp.h"

class SofaBack10 final : public Screen<SofaBack10, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "SofaBack10.csb";
};
