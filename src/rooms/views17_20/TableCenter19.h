#pragma once

#include "scene/CloseUp.h"

class TableCenter19 final : public Screen<TableCenter19, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TableCenter19.csb";
};
