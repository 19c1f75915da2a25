#pragma once

#include "scene/CloseUp.h"

class BedLeftInput15 final : public Screen<BedLeftInput15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "BedLeftInput15.csb";
};
