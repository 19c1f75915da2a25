#pragma once

#include "rooms/mechanisms/Keyhole.h"

/// The keyhole of the bottom drawer.
class DrawerKey7 final : public Screen<DrawerKey7, Keyhole> {
public:
    static constexpr auto LAYER_NAME = "DrawerKey7.csb";

    DrawerKey7() : Screen(Items::DiningKey) {}
};
