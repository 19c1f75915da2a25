#include "rooms/views05_08/WineBottle6.h"

// Each bottle stores its own opening before it asks after the other's.
void WineBottle6::recordOpening() {
    complete(Conditions::WineOpened);
    if (done(Conditions::SakeOpened)) {
        consume(Items::Corkscrew);
    }
}
