#pragma once

#include "rooms/mechanisms/PotLookdown.h"

/// The pot of wall 19 seen from above: twelve pieces to drag into its four portions, three to each.
class TablePotLookdown19 final : public Screen<TablePotLookdown19, PotLookdown> {
public:
    static constexpr auto LAYER_NAME = "TablePotLookdown19.csb";

    TablePotLookdown19() : Screen(Conditions::EveningPotFilled) {}

private:
    void build() override;
    bool keyShown() const override { return !got(Items::Bonus4); }
};
