#pragma once

#include "rooms/mechanisms/DrawerSet.h"

/// The chest in the closet: a battery in the second drawer, and the shaker top in the third, behind its button lock.
class Chest15 final : public Screen<Chest15, DrawerSet> {
public:
    static constexpr auto LAYER_NAME = "Chest15.csb";

    Chest15() : Screen(Sounds::CLOSET_OPEN, 1) {}

private:
    void build() override;
};
