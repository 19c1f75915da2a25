#pragma once

#include "scene/CloseUp.h"

class TableMan20 final : public Screen<TableMan20, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TableMan20.csb";
};
