/*
 * Leads to the table's close-up and shows the coffee beans until they are taken.
 */
#include "rooms/views13_16/FireplaceView14.h"

#include "rooms/views13_16/Table14.h"

void FireplaceView14::build() {
    opens<Table14>("touch");
}

void FireplaceView14::loadLayer() {
    showIf("beans", !got(Items::CoffeeBeans));
}
