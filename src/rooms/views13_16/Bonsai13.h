#pragma once

#include "scene/CloseUp.h"

class Bonsai13 final : public Screen<Bonsai13, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Bonsai13.csb";
};
