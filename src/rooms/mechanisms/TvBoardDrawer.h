#pragma once

#include "rooms/mechanisms/DrawerSet.h"

/// One bay of the TV board: a drawer, and under it a compartment whose door "touch2" opens to "open2".
class TvBoardDrawer : public DrawerSet {
public:
    void loadLayer() override;

protected:
    /// A compartment with a gate opens only once it is unlocked, and by itself a second after the first look since.
    void addBay(Drawer drawer, engine::Callback onCompartmentOpens = {}, std::optional<Gate> compartmentGate = {});
    void onDrawerMoves(bool opening) override;

private:
    void openCompartment();

    engine::Callback onCompartmentOpens_;
    std::optional<Gate> compartmentGate_;
};
