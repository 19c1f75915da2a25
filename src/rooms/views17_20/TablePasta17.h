#pragma once

#include "scene/CloseUp.h"

class TablePasta17 final : public Screen<TablePasta17, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TablePasta17.csb";
};
