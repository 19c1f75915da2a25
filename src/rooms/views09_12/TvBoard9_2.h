#pragma once

#include "rooms/mechanisms/TvBoardDrawer.h"

/// The bay under the left of the DVD player.
class TvBoard9_2 final : public Screen<TvBoard9_2, TvBoardDrawer> {
public:
    static constexpr auto LAYER_NAME = "TvBoard9_2.csb";

    void loadLayer() override { showIf("black", !used(Items::Dvd)); }

private:
    void build() override { addBay({}); }
};
