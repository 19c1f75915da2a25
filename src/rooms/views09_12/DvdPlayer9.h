#pragma once

#include "scene/CloseUp.h"

class DvdPlayer9 final : public Screen<DvdPlayer9, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "DvdPlayer9.csb";
};
