#pragma once

#include "rooms/mechanisms/DrawerSet.h"

/// The bedside table with the telephone; a collectible lies in its locked drawer.
class BedLeft15 final : public Screen<BedLeft15, DrawerSet> {
public:
    static constexpr auto LAYER_NAME = "BedLeft15.csb";

private:
    void build() override;
};
