#pragma once

#include "rooms/mechanisms/Container.h"

/// The bottom drawer, locked by the key from the hot pot. The whetstone lies in it.
class Drawer7_4 final : public Screen<Drawer7_4, Container> {
public:
    static constexpr auto LAYER_NAME = "Drawer7_4.csb";

    Drawer7_4();
};
