#pragma once

#include "scene/CloseUp.h"

class TablePot19 final : public Screen<TablePot19, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TablePot19.csb";
};
