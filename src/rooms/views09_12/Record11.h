#pragma once

#include "scene/CloseUp.h"

class Record11 final : public Screen<Record11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Record11.csb";
};
