#pragma once

#include "rooms/mechanisms/Container.h"

/// The bottom drawer, locked by the key from the guest room's balcony. The paper lies in it.
class Drawer19_4 final : public Screen<Drawer19_4, Container> {
public:
    static constexpr auto LAYER_NAME = "Drawer19_4.csb";

    Drawer19_4();
};
