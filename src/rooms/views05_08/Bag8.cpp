/*
 * Offers the corkscrew for taking, with no lock or condition set here.
 */
#include "rooms/views05_08/Bag8.h"

void Bag8::build() {
    offers(Items::Corkscrew, "item");
}
