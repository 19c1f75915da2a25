#pragma once

#include "scene/CloseUp.h"

/// The right-hand table of wall 19, with a pot of four portions on it.
class TableRight19 final : public Screen<TableRight19, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TableRight19.csb";

    void loadLayer() override;

private:
    void build() override;
};
