#pragma once

#include "rooms/mechanisms/TvBoardDrawer.h"

/// The bay under the bonsai: its drawer, locked by four dials, holds the clock's needle.
class Drawer13_1 final : public Screen<Drawer13_1, TvBoardDrawer> {
public:
    static constexpr auto LAYER_NAME = "Drawer13_1.csb";

    void loadLayer() override;

private:
    void build() override;
};
