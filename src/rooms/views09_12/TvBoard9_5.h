#pragma once

#include "rooms/mechanisms/TvBoardDrawer.h"

/// The bay under the pot, where half of the disc falls when the pot breaks.
class TvBoard9_5 final : public Screen<TvBoard9_5, TvBoardDrawer> {
public:
    static constexpr auto LAYER_NAME = "TvBoard9_5.csb";

    void loadLayer() override;

private:
    void build() override;
};
