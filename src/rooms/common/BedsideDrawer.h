#pragma once

#include "rooms/common/DrawerSet.h"

/// A table beside the bed, with one drawer.
class BedsideDrawer : public DrawerSet {
protected:
    BedsideDrawer() : DrawerSet(0.913f, 1.0407f) {}
};
