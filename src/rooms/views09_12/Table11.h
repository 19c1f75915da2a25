#pragma once

#include "scene/CloseUp.h"

class Table11 final : public Screen<Table11, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "Table11.csb";
};
