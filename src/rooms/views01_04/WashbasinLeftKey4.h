#pragma once

#include "rooms/mechanisms/Keyhole.h"

/// The keyhole of the washbasin's left cabinet.
class WashbasinLeftKey4 final : public Screen<WashbasinLeftKey4, Keyhole> {
public:
    static constexpr auto LAYER_NAME = "WashbasinLeftKey4.csb";

    WashbasinLeftKey4() : Screen(Items::Key) {}
};
