#pragma once

#include "rooms/mechanisms/TvBoardDrawer.h"
#include "rooms/views13_16/GlassLookdown13.h"

/// The bay under the right of the DVD player: a second tap on its open drawer looks down at the glass inside.
class Drawer13_4 final : public Screen<Drawer13_4, TvBoardDrawer> {
public:
    static constexpr auto LAYER_NAME = "Drawer13_4.csb";

    void loadLayer() override { showIf("black", !used(Items::EveningDvd)); }

private:
    void build() override { addBay({.lookInside = push<GlassLookdown13>}); }
};
