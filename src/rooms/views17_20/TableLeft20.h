#pragma once

#include "scene/CloseUp.h"

class TableLeft20 final : public Screen<TableLeft20, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TableLeft20.csb";
};
