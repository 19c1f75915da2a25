#pragma once

#include "rooms/mechanisms/DrawerSet.h"

/// The cabinet with the dial.
class WashbasinRight4 final : public Screen<WashbasinRight4, DrawerSet> {
public:
    static constexpr auto LAYER_NAME = "WashbasinRight4.csb";

private:
    void build() override;
};
