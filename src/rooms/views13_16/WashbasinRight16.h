#pragma once

#include "rooms/mechanisms/DrawerSet.h"

/// The right cabinet under the washbasin, behind three symbol dials. The empty kettle stands on top.
class WashbasinRight16 final : public Screen<WashbasinRight16, DrawerSet> {
public:
    static constexpr auto LAYER_NAME = "WashbasinRight16.csb";

private:
    void build() override;
};
