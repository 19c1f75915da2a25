#pragma once

#include "scene/CloseUp.h"

class TableKnife17 final : public Screen<TableKnife17, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TableKnife17.csb";
};
