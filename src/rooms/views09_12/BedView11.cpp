/*
 * Opens the bed and both tables. The woman and the "bed" node are never shown together: unlocking
 * the water heater swaps them.
 */
#include "rooms/views09_12/BedView11.h"

#include "rooms/views09_12/Bed11.h"
#include "rooms/views09_12/BedLeft11.h"
#include "rooms/views09_12/BedRight11.h"

void BedView11::build() {
    opens<Bed11>("bed");
    opens<BedLeft11>("left");
    opens<BedRight11>("right");
}

void BedView11::loadLayer() {
    const bool womanGone = done(Conditions::MorningWaterHeaterUnlocked);
    showIf("woman", !womanGone);
    showIf("bed", womanGone);
}
