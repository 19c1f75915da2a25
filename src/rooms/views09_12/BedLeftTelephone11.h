#pragma once

#include "scene/CloseUp.h"

class BedLeftTelephone11 final : public Screen<BedLeftTelephone11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "BedLeftTelephone11.csb";
};
