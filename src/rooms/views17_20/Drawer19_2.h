#pragma once

#include "rooms/mechanisms/DrawerSet.h"

/// The upper right drawer: empty but for the second half of that drawer front.
class Drawer19_2 final : public Screen<Drawer19_2, DrawerSet> {
public:
    static constexpr auto LAYER_NAME = "Drawer19_2.csb";

private:
    void build() override;
};
