#pragma once

#include "rooms/mechanisms/TvBoardDrawer.h"

/// The bay under the record player: a drawer of dishes, and a compartment behind six bars with the phone inside.
class Drawer13_5 final : public Screen<Drawer13_5, TvBoardDrawer> {
public:
    static constexpr auto LAYER_NAME = "Drawer13_5.csb";

    void loadLayer() override;

private:
    void build() override;
    void onDrawerMoves(bool opening) override;
};
