#pragma once

#include "scene/CloseUp.h"

class TableRight18 final : public Screen<TableRight18, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TableRight18.csb";
};
