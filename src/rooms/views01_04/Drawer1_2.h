#pragma once

#include "rooms/mechanisms/TvBoardDrawer.h"

/// The bay whose compartment holds the hammer.
class Drawer1_2 final : public Screen<Drawer1_2, TvBoardDrawer> {
public:
    static constexpr auto LAYER_NAME = "Drawer1_2.csb";

    void loadLayer() override;

private:
    void build() override;
    void onDrawerMoves(bool opening) override;
};
