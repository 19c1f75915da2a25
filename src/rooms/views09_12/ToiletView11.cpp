/*
 * Draws the toilet from the shared open flag and leads to its close-ups; the spot that leads under
 * the lid shows only while the lid is up.
 */
#include "rooms/views09_12/ToiletView11.h"

#include "rooms/views09_12/ToiletButtonView11.h"
#include "rooms/views09_12/ToiletLid11.h"
#include "rooms/views09_12/ToiletPaper11.h"

using namespace engine;

void ToiletView11::build() {
    opens<ToiletLid11>("toilet");
    opens<ToiletPaper11>("paper");
    opens<ToiletButtonView11>("holder");
}

void ToiletView11::loadLayer() {
    showIf("empty", got(Items::PaperCore));
    showIf("papers", !got(Items::PaperCore));
    showIf("open/item", !got(Items::CreditCard));
    opaqueIf("open", open);
    showIf("toilet", open);
}

// The flag flips at once and the picture follows after 2: from a closed lid, open becomes true and
// the fade runs to 255.
void ToiletView11::action() {
    open = !open;
    after(2, [this] {
        animate("open", act::fadeTo(1, open ? 255 : 0));
        leaveBehindCurtain(2);
    });
}
