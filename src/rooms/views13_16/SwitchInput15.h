#pragma once

#include "scene/CloseUp.h"

class SwitchInput15 final : public Screen<SwitchInput15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "SwitchInput15.csb";
};
