/*
 * Leads to the toilet, the paper holder and the spare paper, and shows the spray until it is
 * taken, by the same test as Toilet3.
 */
#include "rooms/views01_04/ToiletView3.h"

#include "rooms/views01_04/Toilet3.h"
#include "rooms/views01_04/ToiletPaper3.h"
#include "rooms/views01_04/ToiletPaperHolder3.h"

void ToiletView3::build() {
    opens<Toilet3>("touch");
    opens<ToiletPaperHolder3>("holder");
    opens<ToiletPaper3>("toiletPaper");
}

void ToiletView3::loadLayer() {
    showIf("spray", !got(Items::Spray));
}
