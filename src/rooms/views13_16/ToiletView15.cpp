/*
 * Leads to the spare rolls and to the panel with the clock.
 */
#include "rooms/views13_16/ToiletView15.h"

#include "rooms/views13_16/ToiletButtonView15.h"
#include "rooms/views13_16/ToiletPaper15.h"

void ToiletView15::build() {
    opens<ToiletPaper15>("paper_touch");
    opens<ToiletButtonView15>("holder");
}
