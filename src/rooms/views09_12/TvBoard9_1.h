#pragma once

#include "rooms/mechanisms/TvBoardDrawer.h"

/// The bay under the record player, with the corkscrew in its drawer.
class TvBoard9_1 final : public Screen<TvBoard9_1, TvBoardDrawer> {
public:
    static constexpr auto LAYER_NAME = "TvBoard9_1.csb";

    void loadLayer() override;

private:
    void build() override;
};
