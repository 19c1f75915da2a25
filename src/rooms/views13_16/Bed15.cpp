/*
 * A single condition, the diner having left, brings the sleeper, his shoes and the touch area that
 * leads to them; the bath bomb also goes once it is taken.
 */
#include "rooms/views13_16/Bed15.h"

#include "rooms/views13_16/BedLeft15.h"
#include "rooms/views13_16/BedRight15.h"
#include "rooms/views13_16/Shoose15.h"

void Bed15::build() {
    opens<Shoose15>("touch");
    opens<BedLeft15>("left");
    opens<BedRight15>("right");
}

void Bed15::loadLayer() {
    const bool asleep = done(Conditions::DinerLeft);
    showIf("man", asleep);
    showIf("shoose", asleep);
    showIf("bathbomb", asleep && !got(Items::EveningBathBomb));
    showIf("touch", asleep);
}
