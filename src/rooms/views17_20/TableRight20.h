#pragma once

#include "rooms/mechanisms/Container.h"

/// The right-hand table of wall 20: the wine, then the bell that calls the waiter, who brings the fried chicken under
/// a cloth. The cloth ("touch") covers the dish again at every visit.
class TableRight20 final : public Screen<TableRight20, Container> {
public:
    static constexpr auto LAYER_NAME = "TableRight20.csb";

    TableRight20() : Screen(Items::FriedChicken, {}, Sounds::BTN_CUTE2) {}
    void loadLayer() override;

private:
    void build() override;
};
