#pragma once

#include "scene/CloseUp.h"

class TableRight19 final : public Screen<TableRight19, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TableRight19.csb";
};
