#pragma once

#include "scene/CloseUp.h"

/// The left table of wall 20 once its diner has gone: the waiter stands by with the receipt, and when it is signed the
/// carrot is left behind.
class TableLeft20 final : public Screen<TableLeft20, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TableLeft20.csb";

    void loadLayer() override;

private:
    void build() override;
};
