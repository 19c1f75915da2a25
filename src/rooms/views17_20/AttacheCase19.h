#pragma once

#include "scene/CloseUp.h"

class AttacheCase19 final : public Screen<AttacheCase19, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "AttacheCase19.csb";
};
