#pragma once

#include "rooms/mechanisms/TvBoardDrawer.h"

/// The bay under the left of the DVD player, with nothing to find.
class Drawer13_2 final : public Screen<Drawer13_2, TvBoardDrawer> {
public:
    static constexpr auto LAYER_NAME = "Drawer13_2.csb";

    void loadLayer() override { showIf("black", !used(Items::EveningDvd)); }

private:
    void build() override { addBay({}); }
};
