/*
 * Leads to the lock, the floor and the plan. Using the roller swaps the dirt for the code.
 */
#include "rooms/views09_12/Door11.h"

#include "rooms/views09_12/DoorFloor11.h"
#include "rooms/views09_12/DoorKey11.h"
#include "rooms/views09_12/Map11.h"

void Door11::build() {
    opens<DoorKey11>("door");
    opens<DoorFloor11>("carpet");
    opens<Map11>("map");
}

void Door11::loadLayer() {
    showIf("dirt", !used(Items::Roller));
    showIf("code", used(Items::Roller));
}
