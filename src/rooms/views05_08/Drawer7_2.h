#pragma once

#include "rooms/mechanisms/DrawerSet.h"

/// The upper right drawer, under the dials. The meat lies in it.
class Drawer7_2 final : public Screen<Drawer7_2, DrawerSet> {
public:
    static constexpr auto LAYER_NAME = "Drawer7_2.csb";

private:
    void build() override;
};
