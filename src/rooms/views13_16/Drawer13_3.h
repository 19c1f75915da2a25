#pragma once

#include "rooms/mechanisms/TvBoardDrawer.h"

/// The bay under the DVD player: a drawer behind letter dials with the hammer, and the knife in the compartment.
class Drawer13_3 final : public Screen<Drawer13_3, TvBoardDrawer> {
public:
    static constexpr auto LAYER_NAME = "Drawer13_3.csb";

    void loadLayer() override;

private:
    void build() override;
    void onDrawerMoves(bool opening) override;
};
