#include "rooms/views05_08/Counter6.h"

#include "rooms/views05_08/BeerGlass6.h"
#include "rooms/views05_08/CounterLeft6.h"

void Counter6::build() {
    opens<CounterLeft6>("left");
    opens<BeerGlass6>("right");
}

void Counter6::loadLayer() {
    showIf("glass", !done(Conditions::WineOpened));
    showIf("juice", !done(Conditions::DangoSolved));
    showIf("sorted", done(Conditions::DangoSolved));
    // From here the waiter is seen at once; the left counter waits for him to walk up.
    showIf("staff", done(Conditions::BarBellRung));
    showIf("ice", done(Conditions::BarBellRung) && !used(Items::IcePick));
    showIf("beer", used(Items::DiningBottleOpener));
}
