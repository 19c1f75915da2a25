#pragma once

#include "rooms/mechanisms/Container.h"

/// The third drawer: it opens on nothing.
class Drawer19_3 final : public Screen<Drawer19_3, Container> {
public:
    static constexpr auto LAYER_NAME = "Drawer19_3.csb";

    Drawer19_3() : Screen(std::vector<Items>{}, {}) {}
};
