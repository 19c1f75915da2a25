#pragma once

#include "scene/CloseUp.h"

class Chest11 final : public Screen<Chest11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Chest11.csb";
};
