#pragma once

#include "scene/CloseUp.h"

class DvdButton13 final : public Screen<DvdButton13, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "DvdButton13.csb";
};
