#pragma once

#include "rooms/mechanisms/TvBoardDrawer.h"

/// The bay with the locked drawer.
class Drawer1_3 final : public Screen<Drawer1_3, TvBoardDrawer> {
public:
    static constexpr auto LAYER_NAME = "Drawer1_3.csb";

    void loadLayer() override;

private:
    void build() override;
};
