#pragma once

#include "scene/CloseUp.h"

class Door19 final : public Screen<Door19, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Door19.csb";
};
