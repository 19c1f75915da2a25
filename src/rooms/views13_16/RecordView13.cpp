/*
 * Leads from the player's front view to the record's own close-up.
 */
#include "rooms/views13_16/RecordView13.h"

#include "rooms/views13_16/Record13.h"

void RecordView13::build() {
    opens<Record13>("touch");
}
