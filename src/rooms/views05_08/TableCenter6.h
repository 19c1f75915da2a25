#pragma once

#include "scene/CloseUp.h"

/// The centre table, where a piece of a broken bowl lies.
class TableCenter6 final : public Screen<TableCenter6, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "TableCenter6.csb";

private:
    void build() override { offers(Items::BowlShard1, "item"); }
};
