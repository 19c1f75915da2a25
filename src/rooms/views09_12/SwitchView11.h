#pragma once

#include "scene/CloseUp.h"

class SwitchView11 final : public Screen<SwitchView11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "SwitchView11.csb";
};
