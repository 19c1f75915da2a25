/*
 * Adds the wine, the bell and the waiter to a container. Using the corkscrew brings out the bell,
 * and ringing it brings the waiter at the next load.
 */
#include "rooms/views17_20/TableRight20.h"

#include "rooms/views17_20/Bell20.h"
#include "rooms/views17_20/WineBottle20.h"

using namespace engine;

void TableRight20::build() {
    Container::build();
    opens<WineBottle20>("touch");
    opens<Bell20>("bell");
}

void TableRight20::loadLayer() {
    Container::loadLayer();
    // Read before the arrival is recorded below: on that one visit the waiter starts unseen and
    // fades in, and later he is there at once.
    opaqueIf("waiter", done(Conditions::WaiterArrived));
    // The waiter answers the bell at the first look at the table after it.
    if (done(Conditions::WaiterBellRung) && !done(Conditions::WaiterArrived)) {
        complete(Conditions::WaiterArrived);
        after(2, [this] { animate("waiter", act::fadeIn(1)); });
    }
    const bool opened = used(Items::EveningCorkscrew);
    showIf("woman", used(Items::EveningRice));
    showIf("touch", !opened);
    showIf("cork", !opened);
    showIf("wine", opened);
    showIf("glass", !opened);
    showIf("bell", opened && !done(Conditions::WaiterBellRung));
    showIf("cloth", done(Conditions::WaiterArrived) && !node("open").isVisible());
}
