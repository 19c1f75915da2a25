#pragma once

#include "scene/CloseUp.h"

/// The centre table of wall 8, with half of a broken bowl.
class TableCenter8 final : public Screen<TableCenter8, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TableCenter8.csb";

private:
    void build() override;
};
