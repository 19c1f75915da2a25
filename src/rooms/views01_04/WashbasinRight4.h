#pragma once

#include "rooms/common/WashbasinCabinet.h"

/// The cabinet with the dial.
class WashbasinRight4 final : public Screen<WashbasinRight4, WashbasinCabinet> {
public:
    static constexpr auto LAYER_NAME = "WashbasinRight4.csb";

private:
    void build() override;
};
