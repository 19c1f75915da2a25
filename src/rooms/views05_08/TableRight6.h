#pragma once

#include "scene/CloseUp.h"

/// The right table with the wine; once the bottle is open, a glass is poured here.
class TableRight6 final : public Screen<TableRight6, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TableRight6.csb";

    void loadLayer() override;

private:
    void build() override;
};
