#pragma once

#include "scene/CloseUp.h"

class Table15 final : public Screen<Table15, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Table15.csb";
};
