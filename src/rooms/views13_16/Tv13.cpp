#include "rooms/views13_16/Tv13.h"

#include "rooms/views13_16/Cartoon.h"
#include "rooms/views13_16/Drawer13_3.h"
#include "rooms/views13_16/DvdPlayer13.h"
#include "rooms/views13_16/FryReturn13.h"
#include "rooms/views13_16/WineBottles13.h"

using namespace engine;

namespace {
constexpr float OPENING_TIME = 0.2f;
} // namespace

void Tv13::build() {
    givesWayTo<Drawer13_3>("drawer");
    opens<FryReturn13>("touch");
    opens<DvdPlayer13>("dvd");
    opens<WineBottles13>("bottle");
}

void Tv13::loadLayer() {
    const bool on = done(Conditions::EveningTvStarted);
    Widget& screen = node("tv1");
    screen.setScale(screen.scale(), on ? 1 : 0);
    showIf("black", !on);
    showIf("dvd", !used(Items::EveningDvd));
    showIf("fry", !got(Items::EveningSpatula));
    // At once, so that the television opens, and comes back from a close-up above, on the picture that the room
    // shows at that moment.
    if (on || comesOn(Items::EveningDvd, Conditions::EveningTvStarted)) {
        screen.stopAllActions();
        action();
    }
}

void Tv13::draw(int button) {
    for (int picture = 1; picture <= cartoon::PICTURES; ++picture) {
        showIf(numbered("tv", picture), picture == button);
    }
    hide("black");
}

void Tv13::action() {
    Widget& screen = node("tv1");
    cartoon::play(
        screen,
        [this, &screen](int button) {
            if (button == 0) {
                reveal("black");
                screen.run(act::scaleTo(OPENING_TIME, 1, 0));
            } else {
                draw(button);
            }
        },
        [this, &screen] {
            reveal("black");
            reveal("tv1");
            screen.run(act::scaleTo(OPENING_TIME, 1, 1));
        });
}
