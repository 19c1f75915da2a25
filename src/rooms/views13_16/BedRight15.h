#pragma once

#include "rooms/mechanisms/DrawerSet.h"

/// The bedside table with the tablet. Its drawer has no lock, and holds a laundry tag.
class BedRight15 final : public Screen<BedRight15, DrawerSet> {
public:
    static constexpr auto LAYER_NAME = "BedRight15.csb";

private:
    void build() override;
};
