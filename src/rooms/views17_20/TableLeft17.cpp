/*
 * Leads to the pasta, and shows the fork's and the steak's progress from used items alone.
 */
#include "rooms/views17_20/TableLeft17.h"

#include "rooms/views17_20/TablePasta17.h"

void TableLeft17::build() {
    opens<TablePasta17>("touch");
}

void TableLeft17::loadLayer() {
    showIf("eat", used(Items::Fork));
    showIf("steak", used(Items::EveningMeat) && !used(Items::EveningSpatula));
}
