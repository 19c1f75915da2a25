#pragma once

#include "scene/CloseUp.h"

/// The left table of wall 17, left by the waiter: a plate of pasta, and the chef's pan beyond.
class TableLeft17 final : public Screen<TableLeft17, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TableLeft17.csb";

    void loadLayer() override;

private:
    void build() override;
};
