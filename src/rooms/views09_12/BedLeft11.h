#pragma once

#include "rooms/mechanisms/DrawerSet.h"

/// The bedside table with the telephone; the match stick lies in its drawer.
class BedLeft11 final : public Screen<BedLeft11, DrawerSet> {
public:
    static constexpr auto LAYER_NAME = "BedLeft11.csb";

private:
    void build() override;
};
