/*
 * Opens one of four close-ups by tap, and on loading sets two pictures from whether the inked pen
 * and the lipstick have been used.
 */
#include "rooms/views05_08/OverView7.h"

#include "rooms/views05_08/AttacheCase7.h"
#include "rooms/views05_08/Door7.h"
#include "rooms/views05_08/DrawerView7.h"
#include "rooms/views05_08/Poster7.h"

void OverView7::build() {
    opens<Poster7>("sign");
    opens<AttacheCase7>("suitcase");
    opens<Door7>("door");
    opens<DrawerView7>("drawer");
}

void OverView7::loadLayer() {
    showIf("staff", !used(Items::InkedPen));
    showIf("mark", used(Items::Lipstick));
}
