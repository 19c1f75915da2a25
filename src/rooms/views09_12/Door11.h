#pragma once

#include "scene/CloseUp.h"

class Door11 final : public Screen<Door11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Door11.csb";
};
