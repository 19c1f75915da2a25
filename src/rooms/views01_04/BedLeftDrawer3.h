#pragma once

#include "rooms/mechanisms/DrawerSet.h"

/// The bedside table with the telephone.
class BedLeftDrawer3 final : public Screen<BedLeftDrawer3, DrawerSet> {
public:
    static constexpr auto LAYER_NAME = "BedLeftDrawer3.csb";

private:
    void build() override;
};
