#pragma once

#include "scene/CloseUp.h"

class BedLeftInput11 final : public Screen<BedLeftInput11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "BedLeftInput11.csb";
};
