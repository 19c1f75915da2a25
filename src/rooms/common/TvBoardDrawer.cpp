/*
 * Adds a door below the drawer that a tap opens. Moving the drawer out takes the door's "touch2"
 * away, and moving it back returns it only while the door is shut.
 */
#include "rooms/common/TvBoardDrawer.h"

void TvBoardDrawer::addBay(Drawer drawer, engine::Callback onCompartmentOpens) {
    addDrawer(std::move(drawer));
    onTap("touch2", [this, onCompartmentOpens = std::move(onCompartmentOpens)] {
        if (onCompartmentOpens) {
            onCompartmentOpens();
        }
        reveal("open2");
        hide("touch2");
        playEffect(Sounds::DOOR_CLOSE_LIGHT);
    });
}

// The open drawer hangs over the door.
void TvBoardDrawer::onDrawerMoves(bool opening) {
    showIf("touch2", !opening && !node("open2").isVisible());
}
