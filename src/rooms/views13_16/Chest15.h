#pragma once

#include "scene/CloseUp.h"

class Chest15 final : public Screen<Chest15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Chest15.csb";
};
