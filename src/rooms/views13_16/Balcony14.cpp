/*
 * Leads to three close-ups and draws what is left on the balcony from the items: the incense until
 * the lighter is used, the fire until the extinguisher is.
 */
#include "rooms/views13_16/Balcony14.h"

#include "rooms/views13_16/Birds14.h"
#include "rooms/views13_16/FireplaceWhite14.h"
#include "rooms/views13_16/Guitarist14.h"

void Balcony14::build() {
    opens<FireplaceWhite14>("fireplace");
    opens<Guitarist14>("guitarist");
    opens<Birds14>("bird");
}

void Balcony14::loadLayer() {
    showIf("insence", !used(Items::Lighter));
    showIf("key", !got(Items::EveningKey));
    showIf("fire", !used(Items::Extinguisher));
}
