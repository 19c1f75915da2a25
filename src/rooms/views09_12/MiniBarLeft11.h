#pragma once

#include "rooms/mechanisms/Container.h"
#include "rooms/views09_12/MiniBarLeftInput11.h"

/// The mini-bar's left door, behind a lock of four digits, with the power bank inside. The mill and the record shelf
/// stand above it.
class MiniBarLeft11 final : public Screen<MiniBarLeft11, Container> {
public:
    static constexpr auto LAYER_NAME = "MiniBarLeft11.csb";

    MiniBarLeft11()
        : Screen(Items::PowerBank,
                 lockedBy<MiniBarLeftInput11>(Conditions::MorningMiniBarUnlocked, Conditions::MorningMiniBarOpened)) {}
    void loadLayer() override;

private:
    void build() override;
};
