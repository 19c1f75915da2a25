#pragma once

#include "scene/CloseUp.h"

/// The left table with its four numbered sushi plates, and the counter beyond it.
class TableLeft6 final : public Screen<TableLeft6, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TableLeft6.csb";

    void loadLayer() override;

private:
    void build() override;
};
