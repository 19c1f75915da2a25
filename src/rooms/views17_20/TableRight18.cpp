/*
 * A tap on "touch" leads on to the pot's close-up.
 */
#include "rooms/views17_20/TableRight18.h"

#include "rooms/views17_20/TablePot18.h"

void TableRight18::build() {
    opens<TablePot18>("touch");
}
