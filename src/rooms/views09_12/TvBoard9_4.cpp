#include "rooms/views09_12/TvBoard9_4.h"

#include "rooms/views09_12/Glass9.h"

void TvBoard9_4::build() {
    addBay({}, [this] { showIf("glass", !got(Items::MorningGlass)); });
    offers(Items::Tape, "open/item");
    offers(Items::MorningGlass, "glass");
    hide("glass");
    touchableIf("open/item", false);
}

void TvBoard9_4::loadLayer() {
    showIf("black", !used(Items::Dvd));
    // The lid lifts by itself once, on the return from the lock that opens it; later only the button lifts it.
    if (done(Conditions::GlassCaseUnlocked) && !done(Conditions::GlassCaseOpened)) {
        complete(Conditions::GlassCaseOpened);
        after(1, [this] { liftLid(); });
    }
}

bool TvBoard9_4::isOut() const {
    return node<engine::Node>("open").scale() == node<engine::Node>("open.out").scaleY();
}

bool TvBoard9_4::isLidAside() const {
    return !node<engine::Node>("open/glass1").isVisible();
}

bool TvBoard9_4::takesTap(const Drawer& /*drawer*/) {
    if (!isOut()) {
        return false;
    }
    if (!done(Conditions::GlassCaseUnlocked)) {
        push<Glass9>();
        return true;
    }
    if (!isLidAside()) {
        liftLid();
        return true;
    }
    return false;
}

void TvBoard9_4::onDrawerMoves(bool opening) {
    TvBoardDrawer::onDrawerMoves(opening);
    if (!opening) {
        reveal("open/glass1");
        hide("glass2");
    }
    // The drawer hangs over the glass; nothing in a shut drawer can be taken, even with its lid aside.
    touchableIf("glass", !opening);
    touchableIf("open/item", opening && isLidAside() && !got(Items::Tape));
}

void TvBoard9_4::liftLid() {
    hide("open/glass1");
    reveal("glass2");
    touchableIf("open/item", isOut() && !got(Items::Tape));
    playEffect(Sounds::DOOR_CLOSE_LIGHT);
}
