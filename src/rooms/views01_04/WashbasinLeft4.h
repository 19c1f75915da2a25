#pragma once

#include "rooms/mechanisms/DrawerSet.h"

/// The cabinet with the keyhole. The towels and the amenity box stand above it.
class WashbasinLeft4 final : public Screen<WashbasinLeft4, DrawerSet> {
public:
    static constexpr auto LAYER_NAME = "WashbasinLeft4.csb";

    void loadLayer() override;

private:
    void build() override;
    void onDrawerMoves(bool opening) override { showIf("towel", !opening); }
};
