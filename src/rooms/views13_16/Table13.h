#pragma once

#include "scene/CloseUp.h"

class Table13 final : public Screen<Table13, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Table13.csb";
};
