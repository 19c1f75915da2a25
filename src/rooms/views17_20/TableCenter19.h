#pragma once

#include "scene/CloseUp.h"

/// The low table in the middle of wall 19: a coffee filter on a cup, and a sugar bowl beside it.
class TableCenter19 final : public Screen<TableCenter19, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TableCenter19.csb";

    void loadLayer() override;

private:
    void build() override;
};
