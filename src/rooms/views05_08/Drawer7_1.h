#pragma once

#include "rooms/mechanisms/DrawerSet.h"

/// The upper left drawer, under the lock of sushi toppings. The ice pick lies in it.
class Drawer7_1 final : public Screen<Drawer7_1, DrawerSet> {
public:
    static constexpr auto LAYER_NAME = "Drawer7_1.csb";

private:
    void build() override;
};
