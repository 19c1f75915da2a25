#include "rooms/views05_08/TableRight6.h"

#include "rooms/views05_08/WineBottle6.h"

using namespace engine;

void TableRight6::build() {
    opens<WineBottle6>("touch");
}

void TableRight6::loadLayer() {
    opaqueIf("obj", done(Conditions::WinePoured));
    showIf("cork", !done(Conditions::WineOpened));
    // Stored before the pour is heard, so that it is poured once only.
    if (done(Conditions::WineOpened) && !done(Conditions::WinePoured)) {
        complete(Conditions::WinePoured);
        after(1, [this] {
            playEffect(Sounds::GLASS_PURING);
            animate("obj", act::fadeIn(1));
        });
    }
}
