#pragma once

#include "rooms/mechanisms/DrawerSet.h"

/// The chest in the closet: four drawers, the second of them locked.
class Chest3 final : public Screen<Chest3, DrawerSet> {
public:
    static constexpr auto LAYER_NAME = "Chest3.csb";

    Chest3() : Screen(Sounds::CLOSET_OPEN, 1) {}

private:
    void build() override;
};
