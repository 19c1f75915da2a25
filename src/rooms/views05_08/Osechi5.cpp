#include "rooms/views05_08/Osechi5.h"

#include "minigames/SlidePuzzle.h"
#include "rooms/views05_08/OsechiInput5.h"

#include <utility>

using namespace engine;

namespace {
constexpr float LID_DELAY = 1;
}

void Osechi5::build() {
    offers(Items::RiceScoop, "item");
    hide("item");
    onTap("touch", [this] {
        if (!done(Conditions::OsechiUnlocked)) {
            push<OsechiInput5>();
        } else if (!node("open").isVisible()) {
            open();
        } else if (!done(Conditions::SlideSolved)) {
            push<SlidePuzzle>();
        } else if (!node("box").isVisible()) {
            open2();
        }
    });
}

// Each lid comes off by itself once, in the look that the lock or the tiles were solved from. A new look, after a
// stop in between, starts shut like any later visit.
void Osechi5::loadLayer() {
    const bool returning = std::exchange(shown_, true);
    if (done(Conditions::OsechiUnlocked) && !done(Conditions::OsechiOpened)) {
        complete(Conditions::OsechiOpened);
        if (returning) {
            after(LID_DELAY, [this] { open(); });
        }
    }
    if (done(Conditions::SlideSolved) && !done(Conditions::OsechiInnerOpened)) {
        complete(Conditions::OsechiInnerOpened);
        if (returning) {
            after(LID_DELAY, [this] { open2(); });
        }
    }
    showIf("open/complate", done(Conditions::SlideSolved));
}

void Osechi5::open() {
    reveal("open");
    playEffect(Sounds::DOOR_OPEN_LIGHT);
}

void Osechi5::open2() {
    hide("touch");
    reveal("box");
    showIf("item", !got(Items::RiceScoop));
    playEffect(Sounds::DOOR_OPEN_LIGHT);
}
