/*
 * Every picture here follows from which items were used or taken: the inked pen swaps the people
 * for the carrot, which goes once taken.
 */
#include "rooms/views17_20/TableLeft20.h"

#include "rooms/views17_20/Recipt20.h"

void TableLeft20::build() {
    opens<Recipt20>("touch");
    offers(Items::Carrot, "carrot");
}

void TableLeft20::loadLayer() {
    const bool signedOff = used(Items::EveningInkedPen);
    showIf("touch", !signedOff);
    showIf("man", !signedOff);
    showIf("waiter", !signedOff);
    showIf("carrot", signedOff && !got(Items::Carrot));
    showIf("empty", !used(Items::EveningRice));
    showIf("open", used(Items::EveningBottleOpener));
}
