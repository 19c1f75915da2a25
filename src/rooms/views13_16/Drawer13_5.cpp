/*
 * Runs an unlocked drawer of dishes over a locked compartment with the phone, and leads to the
 * record player.
 */
#include "rooms/views13_16/Drawer13_5.h"

#include "rooms/views13_16/DishLookdown13.h"
#include "rooms/views13_16/DrawerInput13_5.h"
#include "rooms/views13_16/RecordView13.h"

void Drawer13_5::build() {
    // The lock is addBay's last argument here, for the compartment, not the drawer's own gate as
    // in Drawer13_3.
    addBay(
        {.lookInside = push<DishLookdown13>}, [this] { showIf("phone", !got(Items::EveningPhone)); },
        lockedBy<DrawerInput13_5>(Conditions::EveningDrawer5Unlocked, Conditions::EveningDrawer5Opened));
    offers(Items::EveningPhone, "phone");
    hide("phone");
    opens<RecordView13>("record");
}

void Drawer13_5::loadLayer() {
    TvBoardDrawer::loadLayer();
    showIf("disc", used(Items::EveningDisc));
}

// The open drawer hangs over the compartment.
void Drawer13_5::onDrawerMoves(bool opening) {
    TvBoardDrawer::onDrawerMoves(opening);
    // Without the second test, closing the drawer would make a taken phone touchable again.
    touchableIf("phone", !opening && !got(Items::EveningPhone));
}
