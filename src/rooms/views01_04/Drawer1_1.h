/*
 * Declares a drawer bay that sets up its own links and redraws itself from progress.
 */
#pragma once

#include "rooms/mechanisms/TvBoardDrawer.h"

/// The bay under the bonsai.
class Drawer1_1 final : public Screen<Drawer1_1, TvBoardDrawer> {
public:
    static constexpr auto LAYER_NAME = "Drawer1_1.csb";

    void loadLayer() override;

private:
    void build() override;
};
