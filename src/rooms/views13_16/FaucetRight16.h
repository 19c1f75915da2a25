/*
 * Differs from the left faucet only in its layout; KettleFaucet16 does the work.
 */
#pragma once

#include "rooms/views13_16/KettleFaucet16.h"

/// The basin's right faucet.
class FaucetRight16 final : public Screen<FaucetRight16, KettleFaucet16> {
public:
    static constexpr auto LAYER_NAME = "FaucetRight16.csb";
};
