/*
 * Leads to the pot until the rice is used; then the sushi shows and the touch spot goes.
 */
#include "rooms/views17_20/Shokunin20.h"

#include "rooms/views17_20/Pot20.h"

void Shokunin20::build() {
    opens<Pot20>("touch");
}

void Shokunin20::loadLayer() {
    const bool served = used(Items::EveningRice);
    showIf("sushi", served);
    showIf("touch", !served);
}
