/*
 * Leads on to the pot, and shows "obj" until the scoop is used.
 */
#include "rooms/views17_20/TableRight17.h"

#include "rooms/views17_20/TablePot17.h"

void TableRight17::build() {
    opens<TablePot17>("touch");
}

void TableRight17::loadLayer() {
    showIf("obj", !used(Items::EveningRiceScoop));
}
