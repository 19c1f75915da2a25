/*
 * Links to the record and shows the disc once used.
 */
#include "rooms/views01_04/RecordView1.h"

#include "rooms/views01_04/Record1.h"

void RecordView1::build() {
    opens<Record1>("touch");
}

void RecordView1::loadLayer() {
    showIf("disc", used(Items::Disc));
}
