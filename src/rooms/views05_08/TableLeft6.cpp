/*
 * Opens a close-up for each of four sushi plates, and draws the rest of the table from stored
 * conditions and used items.
 */
#include "rooms/views05_08/TableLeft6.h"

#include "rooms/views05_08/Sushi6_1.h"
#include "rooms/views05_08/Sushi6_2.h"
#include "rooms/views05_08/Sushi6_3.h"
#include "rooms/views05_08/Sushi6_4.h"

void TableLeft6::build() {
    opens<Sushi6_1>("touch_1");
    opens<Sushi6_2>("touch_2");
    opens<Sushi6_3>("touch_3");
    opens<Sushi6_4>("touch_4");
}

void TableLeft6::loadLayer() {
    showIf("waiter", done(Conditions::BarBellRung));
    showIf("glass", !done(Conditions::WineOpened));
    showIf("juice", !done(Conditions::DangoSolved));
    showIf("sorted", done(Conditions::DangoSolved));
    // Shown from the ringing of the bell until the ice pick is used, so both facts are tested.
    showIf("ice", done(Conditions::BarBellRung) && !used(Items::IcePick));
    showIf("beer", used(Items::DiningBottleOpener));
}
