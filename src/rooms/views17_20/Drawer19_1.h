#pragma once

#include "rooms/mechanisms/DrawerSet.h"

/// The upper left drawer: empty but for the first half of a drawer front from the guest room, with its two digits.
class Drawer19_1 final : public Screen<Drawer19_1, DrawerSet> {
public:
    static constexpr auto LAYER_NAME = "Drawer19_1.csb";

private:
    void build() override;
};
