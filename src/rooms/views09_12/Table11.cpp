/*
 * Sets out the wine table from saved progress: the calls decide which bottle stands there, and the
 * used corkscrew brings the glass and the faucet.
 */
#include "rooms/views09_12/Table11.h"

#include "rooms/views09_12/BarSet.h"
#include "rooms/views09_12/WineBottle11.h"

void Table11::build() {
    offers(Items::Faucet, "faucet");
    opens<WineBottle11>("touch");
}

void Table11::loadLayer() {
    const bool open = used(Items::MorningCorkscrew);
    showIf("faucet", open && !got(Items::Faucet));
    showIf("glass", open);
    showIf("cork", !open);
    // The same condition puts her in the bath in OnsenView12, so she is never in both places.
    showIf("woman", !done(Conditions::MorningWaterHeaterUnlocked));
    // The bottle's close-up can be reached only after the answered call, which also removes the
    // empty bottle.
    showIf("touch", done(Conditions::MorningCallAnswered));
    showIf("bottle_empty", !done(Conditions::MorningCallAnswered));
    showIf("bottle2", done(Conditions::MorningCallMade));
    for (const auto& [name, shown] : barSet()) {
        showIf(name, shown);
    }
}
