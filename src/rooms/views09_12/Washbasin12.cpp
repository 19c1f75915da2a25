/*
 * Leads to the faucet and the notebook computer, and lets either chair be pulled out.
 */
#include "rooms/views09_12/Washbasin12.h"

#include "rooms/views09_12/Faucet12.h"
#include "rooms/views09_12/NotePc12.h"

void Washbasin12::build() {
    opens<Faucet12>("left");
    opens<NotePc12>("pc");
    onTap("touch_1", [this] { pullOut("1"); });
    onTap("touch_2", [this] { pullOut("2"); });
}

void Washbasin12::loadLayer() {
    showIf("faucet", used(Items::Faucet));
    showIf("disp", used(Items::SdCard));
}

// The chairs come back tucked in at every visit.
void Washbasin12::pullOut(const std::string& chair) {
    // The suffix picks all three nodes: "1" hides touch_1 and stool1 and reveals chair1. With its
    // touch area gone, a chair cannot be pulled twice.
    hide("touch_" + chair);
    hide("stool" + chair);
    reveal("chair" + chair);
    playEffect(Sounds::CHAIR);
}
