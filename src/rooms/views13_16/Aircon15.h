#pragma once

#include "scene/CloseUp.h"

class Aircon15 final : public Screen<Aircon15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Aircon15.csb";
};
