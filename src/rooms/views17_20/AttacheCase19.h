#pragma once

#include "rooms/mechanisms/Container.h"

/// The diner's attache case, left unlocked this evening. The pen lies in it.
class AttacheCase19 final : public Screen<AttacheCase19, Container> {
public:
    static constexpr auto LAYER_NAME = "AttacheCase19.csb";

    AttacheCase19() : Screen(Items::EveningPen) {}
};
