#pragma once

#include "scene/CloseUp.h"

class Record13 final : public Screen<Record13, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Record13.csb";
};
