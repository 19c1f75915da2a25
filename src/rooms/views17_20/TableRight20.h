#pragma once

#include "scene/CloseUp.h"

class TableRight20 final : public Screen<TableRight20, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TableRight20.csb";
};
