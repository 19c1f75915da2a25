/*
 * Passes a touch on to the close-up of the beer bottle.
 */
#include "rooms/views05_08/BeerGlass6.h"

#include "rooms/views05_08/BeerBottle6.h"

void BeerGlass6::build() {
    opens<BeerBottle6>("touch");
}
