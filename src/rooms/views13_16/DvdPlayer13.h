#pragma once

#include "scene/CloseUp.h"

class DvdPlayer13 final : public Screen<DvdPlayer13, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "DvdPlayer13.csb";
};
