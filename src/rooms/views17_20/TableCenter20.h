#pragma once

#include "scene/CloseUp.h"

class TableCenter20 final : public Screen<TableCenter20, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TableCenter20.csb";
};
