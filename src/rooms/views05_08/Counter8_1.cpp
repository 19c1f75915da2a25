/*
 * Offers the straw; rice and roll appear once the rice is used.
 */
#include "rooms/views05_08/Counter8_1.h"

void Counter8_1::build() {
    offers(Items::Straw, "item");
}

void Counter8_1::loadLayer() {
    showIf("rice", used(Items::Rice));
    showIf("roll", used(Items::Rice));
}
