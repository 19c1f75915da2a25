#pragma once

#include "scene/CloseUp.h"

/// The right table of wall 8, where the man in a suit sat: his ketchup is left.
class TableRight8 final : public Screen<TableRight8, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TableRight8.csb";

    void loadLayer() override;

private:
    void build() override;
};
