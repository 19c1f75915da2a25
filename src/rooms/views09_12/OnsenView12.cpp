/*
 * Opens the shower and the shoes, and derives the guest, her things and the soap from saved
 * progress at each load.
 */
#include "rooms/views09_12/OnsenView12.h"

#include "rooms/views09_12/FloorShoose12.h"
#include "rooms/views09_12/Shower12.h"

void OnsenView12::build() {
    opens<Shower12>("shower");
    opens<FloorShoose12>("shoose_touch");
}

void OnsenView12::loadLayer() {
    // One flag drives the woman and her shoes, so they appear together; the phone also needs to be
    // still untaken.
    const bool bathing = done(Conditions::MorningWaterHeaterUnlocked);
    showIf("shoose_touch", bathing);
    showIf("shoose", bathing);
    showIf("woman", bathing);
    showIf("phone", bathing && !got(Items::MorningPhone));
    showIf("soup", !got(Items::Soap));
}
