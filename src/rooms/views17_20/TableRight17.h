#pragma once

#include "scene/CloseUp.h"

/// The right table of wall 17, its rice pot steaming.
class TableRight17 final : public Screen<TableRight17, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TableRight17.csb";

    void loadLayer() override;

private:
    void build() override;
};
