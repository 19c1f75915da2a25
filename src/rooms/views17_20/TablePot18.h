#pragma once

#include "scene/CloseUp.h"

class TablePot18 final : public Screen<TablePot18, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TablePot18.csb";
};
