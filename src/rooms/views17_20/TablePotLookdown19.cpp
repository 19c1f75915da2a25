#include "rooms/views17_20/TablePotLookdown19.h"

#include "rooms/views17_20/TablePot19.h"

void TablePotLookdown19::build() {
    // The broth's two bubbles "1" and "2" drift.
    rootNode = &root();
    PotLookdown::build();
    opens<TablePot19>("center");
}
