#pragma once

#include "rooms/mechanisms/TvBoardDrawer.h"

/// The bay under the DVD player, with the tablet in its drawer.
class TvBoard9_3 final : public Screen<TvBoard9_3, TvBoardDrawer> {
public:
    static constexpr auto LAYER_NAME = "TvBoard9_3.csb";

    void loadLayer() override;

private:
    void build() override;
};
