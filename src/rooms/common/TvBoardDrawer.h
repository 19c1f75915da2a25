#pragma once

#include "rooms/common/DrawerSet.h"

/// One bay of the TV board: a drawer, and under it a compartment whose door "touch2" opens to "open2".
class TvBoardDrawer : public DrawerSet {
protected:
    void addBay(Drawer drawer, engine::Callback onCompartmentOpens = {});
    void onDrawerMoves(bool opening) override;
};
