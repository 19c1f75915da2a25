#pragma once

#include "scene/CloseUp.h"

class TableRight17 final : public Screen<TableRight17, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TableRight17.csb";
};
