/*
 * Once the knife is used, obj is hidden and the plate lies bare.
 */
#include "rooms/views17_20/CounterDish17.h"

void CounterDish17::loadLayer() {
    showIf("obj", !used(Items::EveningKnife));
}
