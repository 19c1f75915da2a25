#pragma once

#include "rooms/mechanisms/Keyhole.h"

/// The closet's lock. Its wooden key is only pushed in.
class ClosetKey3 final : public Screen<ClosetKey3, Keyhole> {
public:
    static constexpr auto LAYER_NAME = "ClosetKey3.csb";

    ClosetKey3() : Screen(Items::ClosetKey) {}

private:
    void turnKey() override;
};
