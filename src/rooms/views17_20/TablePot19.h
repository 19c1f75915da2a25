#pragma once

#include "scene/CloseUp.h"

/// The filled pot of wall 19 close up, with a collectible among the portions.
class TablePot19 final : public Screen<TablePot19, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TablePot19.csb";

private:
    void build() override { setBonusGameItem(Items::Bonus4, node("item")); }
};
