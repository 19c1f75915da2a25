#pragma once

#include "scene/CloseUp.h"

/// The left table of wall 7: a set meal with a cracked bowl, and the rice pot beside it.
class TableLeft7 final : public Screen<TableLeft7, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TableLeft7.csb";

    void loadLayer() override;

private:
    void build() override;
};
