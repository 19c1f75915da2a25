#pragma once

#include "rooms/mechanisms/DrawerSet.h"

/// The bedside table with the tablet.
class BedRightDrawer3 final : public Screen<BedRightDrawer3, DrawerSet> {
public:
    static constexpr auto LAYER_NAME = "BedRightDrawer3.csb";

private:
    void build() override;
};
