#pragma once

#include "rooms/mechanisms/DrawerSet.h"

/// The left cabinet under the washbasin, behind the three chord buttons. The meat lies on top.
class WashbasinLeft16 final : public Screen<WashbasinLeft16, DrawerSet> {
public:
    static constexpr auto LAYER_NAME = "WashbasinLeft16.csb";

private:
    void build() override;
};
