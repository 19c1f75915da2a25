#pragma once

#include "scene/CloseUp.h"

class TablePot17 final : public Screen<TablePot17, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TablePot17.csb";
};
