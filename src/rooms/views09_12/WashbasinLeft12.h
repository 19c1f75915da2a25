#pragma once

#include "rooms/mechanisms/DrawerSet.h"

/// The left cabinet under the washbasin, behind the dial of letters and digits.
class WashbasinLeft12 final : public Screen<WashbasinLeft12, DrawerSet> {
public:
    static constexpr auto LAYER_NAME = "WashbasinLeft12.csb";

private:
    void build() override;
};
