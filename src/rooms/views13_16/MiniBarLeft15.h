#pragma once

#include "rooms/mechanisms/Container.h"
#include "rooms/views13_16/MiniBarLeftInput15.h"

/// The mini-bar's left door, behind a lock of four bars, with the gas canister inside. The mill stands above it.
class MiniBarLeft15 final : public Screen<MiniBarLeft15, Container> {
public:
    static constexpr auto LAYER_NAME = "MiniBarLeft15.csb";

    MiniBarLeft15()
        : Screen(Items::GasCanister,
                 lockedBy<MiniBarLeftInput15>(Conditions::EveningMiniBarUnlocked, Conditions::EveningMiniBarOpened)) {}
    void loadLayer() override;

private:
    void build() override;
};
