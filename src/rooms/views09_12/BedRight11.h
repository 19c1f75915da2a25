#pragma once

#include "rooms/mechanisms/DrawerSet.h"

/// The bedside table on the right; the paper crane lies in its drawer.
class BedRight11 final : public Screen<BedRight11, DrawerSet> {
public:
    static constexpr auto LAYER_NAME = "BedRight11.csb";

private:
    void build() override;
};
