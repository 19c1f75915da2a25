#pragma once

#include "scene/CloseUp.h"

class TableLeft17 final : public Screen<TableLeft17, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TableLeft17.csb";
};
