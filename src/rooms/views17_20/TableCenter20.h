#pragma once

#include "scene/CloseUp.h"

/// The centre table of wall 20: the diners' coffee saucers, with the sugar lumps each has left.
class TableCenter20 final : public Screen<TableCenter20, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TableCenter20.csb";
};
