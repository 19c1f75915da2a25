/*
 * A tap opens Sake5, and SakeOpened decides whether "cork" or "sake" shows.
 */
#include "rooms/views05_08/SakeView5.h"

#include "rooms/views05_08/Sake5.h"

void SakeView5::build() {
    opens<Sake5>("touch");
}

void SakeView5::loadLayer() {
    showIf("cork", !done(Conditions::SakeOpened));
    showIf("sake", done(Conditions::SakeOpened));
}
