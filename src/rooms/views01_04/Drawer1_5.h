#pragma once

#include "rooms/mechanisms/TvBoardDrawer.h"

/// The bay under the record player.
class Drawer1_5 final : public Screen<Drawer1_5, TvBoardDrawer> {
public:
    static constexpr auto LAYER_NAME = "Drawer1_5.csb";

    void loadLayer() override;

private:
    void build() override;
};
