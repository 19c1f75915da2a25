#pragma once

#include "rooms/mechanisms/SequenceLock.h"

/// The ten things on the left table, to be touched in the order printed on the match box's label.
class TableLeftLookdown5 final : public Screen<TableLeftLookdown5, SequenceLock> {
public:
    static constexpr auto LAYER_NAME = "TableLeftLookdown5.csb";
    static constexpr auto CORRECT_ARRAY = Answers::TableLeftLookdown5;

    TableLeftLookdown5() : Screen(Conditions::DiningTableSolved, CORRECT_ARRAY, 10, "touch_") {}

    void loadLayer() override;

private:
    bool prerequisite() const override { return got(Items::DiningMatchBox); }
    void onPressed(int number) override;
    void close() override;
};

/// The match stick is given when the table is solved, a second later. A stop in that second owes it.
void giveOwedMatchStick();
