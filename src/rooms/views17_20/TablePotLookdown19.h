#pragma once

#include "scene/CloseUp.h"

class TablePotLookdown19 final : public Screen<TablePotLookdown19, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TablePotLookdown19.csb";
};
