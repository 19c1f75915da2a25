#pragma once

#include "scene/CloseUp.h"

class SwitchView15 final : public Screen<SwitchView15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "SwitchView15.csb";
};
