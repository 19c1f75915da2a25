#pragma once

#include "scene/CloseUp.h"

class Door15 final : public Screen<Door15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Door15.csb";
};
