#pragma once

#include "scene/CloseUp.h"

class TableChair13 final : public Screen<TableChair13, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TableChair13.csb";
};
