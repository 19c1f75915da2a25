/*
 * Pairs a drawer with a compartment door. A tap on "touch2" leads to the gate's lock while it is
 * locked and opens the compartment otherwise, and a gate that springs opens it after loading
 * without a tap.
 */
#include "rooms/mechanisms/TvBoardDrawer.h"

void TvBoardDrawer::addBay(Drawer drawer, engine::Callback onCompartmentOpens, std::optional<Gate> compartmentGate) {
    addDrawer(std::move(drawer));
    onCompartmentOpens_ = std::move(onCompartmentOpens);
    compartmentGate_ = std::move(compartmentGate);
    onTap("touch2", [this] {
        if (compartmentGate_ && !compartmentGate_->isUnlocked()) {
            showNextLayer(compartmentGate_->lock());
        } else {
            openCompartment();
        }
    });
}

void TvBoardDrawer::loadLayer() {
    DrawerSet::loadLayer();
    if (compartmentGate_ && compartmentGate_->springs()) {
        after(1, [this] { openCompartment(); });
    }
}

void TvBoardDrawer::openCompartment() {
    if (onCompartmentOpens_) {
        onCompartmentOpens_();
    }
    reveal("open2");
    hide("touch2");
    playEffect(compartmentGate_ ? Sounds::DOOR_OPEN_LIGHT : Sounds::DOOR_CLOSE_LIGHT);
}

// The open drawer hangs over the door.
void TvBoardDrawer::onDrawerMoves(bool opening) {
    // Once openCompartment() has revealed "open2", the door stays hidden even when the drawer
    // shuts again.
    showIf("touch2", !opening && !node("open2").isVisible());
}
