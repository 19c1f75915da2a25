#pragma once

#include "scene/CloseUp.h"

class Table14 final : public Screen<Table14, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Table14.csb";
};
