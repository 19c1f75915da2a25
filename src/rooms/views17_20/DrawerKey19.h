#pragma once

#include "rooms/mechanisms/Keyhole.h"

/// The keyhole of the bottom drawer of wall 19.
class DrawerKey19 final : public Screen<DrawerKey19, Keyhole> {
public:
    static constexpr auto LAYER_NAME = "DrawerKey19.csb";

    DrawerKey19() : Screen(Items::EveningKey) {}
};
