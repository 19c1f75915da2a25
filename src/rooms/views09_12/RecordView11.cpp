/*
 * Opens the record's close-up and shows the disc once used.
 */
#include "rooms/views09_12/RecordView11.h"

#include "rooms/views09_12/Record11.h"

void RecordView11::build() {
    opens<Record11>("touch");
}

void RecordView11::loadLayer() {
    showIf("obj", used(Items::MorningDisc));
}
