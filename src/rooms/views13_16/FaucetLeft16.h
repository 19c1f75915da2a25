/*
 * Takes its whole behaviour from KettleFaucet16 and adds only its layout.
 */
#pragma once

#include "rooms/views13_16/KettleFaucet16.h"

/// The basin's left faucet.
class FaucetLeft16 final : public Screen<FaucetLeft16, KettleFaucet16> {
public:
    static constexpr auto LAYER_NAME = "FaucetLeft16.csb";
};
