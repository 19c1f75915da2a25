#include "rooms/views13_16/DvdPlayer13.h"

#include "rooms/views13_16/Drawer13_3.h"
#include "rooms/views13_16/DvdButton13.h"
#include "rooms/views13_16/Tv13.h"

// The disc's spot "action/record" lies over "touch", which never hides, and takes taps only with the tray out.
void DvdPlayer13::build() {
    offers(Items::EveningDisc, "action/record");
    accepts(
        Items::EveningDvd, "touch",
        [this] {
            insert<Drawer13_3, Tv13>();
            // The bars stay away a little longer than input, until the television has settled.
            play(Block::Bars, {Step::hold(0, BARS_HIDDEN)});
        },
        [this] { return isTrayOut() && got(Items::EveningDisc); });
    onTap("touch", [this] {
        if (!done(Conditions::DvdPlayerUnlocked)) {
            push<DvdButton13>();
        } else if (!isTrayOut()) {
            openTray();
        }
    });
}

void DvdPlayer13::loadLayer() {
    showIf("action/record", !got(Items::EveningDisc));
    touchableIf("action/record", isTrayOut());
    if (done(Conditions::DvdPlayerUnlocked) && !done(Conditions::DvdPlayerOpened)) {
        complete(Conditions::DvdPlayerOpened);
        after(1, [this] { openTray(); });
    }
}

void DvdPlayer13::openTray() {
    slideTrayOut();
    touchableIf("action/record", true);
}
