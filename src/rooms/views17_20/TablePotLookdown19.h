#pragma once

#include "rooms/mechanisms/PotLookdown.h"

/// The pot of wall 19 seen from above: twelve pieces to drag into its four portions, three to each.
class TablePotLookdown19 final : public Screen<TablePotLookdown19, PotLookdown> {
public:
    static constexpr auto LAYER_NAME = "TablePotLookdown19.csb";

    /// The filled pot blocks nothing: its centre can be tapped while it still settles.
    TablePotLookdown19() : Screen(Conditions::EveningPotFilled, Block::None) {}

private:
    void build() override;
    bool keyShown() const override { return !got(Items::Bonus4); }
};
