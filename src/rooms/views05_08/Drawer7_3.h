#pragma once

#include "rooms/mechanisms/Container.h"

/// The third drawer, under the six switches. The pen lies in it.
class Drawer7_3 final : public Screen<Drawer7_3, Container> {
public:
    static constexpr auto LAYER_NAME = "Drawer7_3.csb";

    Drawer7_3();
};
