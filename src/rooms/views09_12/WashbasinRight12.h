#pragma once

#include "rooms/mechanisms/DrawerSet.h"

/// The right cabinet under the washbasin, behind the dial of letters.
class WashbasinRight12 final : public Screen<WashbasinRight12, DrawerSet> {
public:
    static constexpr auto LAYER_NAME = "WashbasinRight12.csb";

private:
    void build() override;
};
