#include "rooms/views13_16/Tv13.h"

#include "rooms/views13_16/Cartoon.h"
#include "rooms/views13_16/Drawer13_3.h"
#include "rooms/views13_16/DvdPlayer13.h"
#include "rooms/views13_16/FryReturn13.h"
#include "rooms/views13_16/WineBottles13.h"

#include <Answers.h>

using namespace engine;

namespace {
constexpr auto& CARTOON = Answers::BedTabletDisp15;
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
    if (on) {
        int& shown = shownLast;
        if (++shown == static_cast<int>(CARTOON.size())) {
            shown = -1;
            reveal("black");
            hide("tv1");
            hide("tv2");
        } else {
            draw(CARTOON[shown]);
        }
        if (!screen.hasActions()) {
            after(0.5f, [this] { action(); });
        }
    }
    if (comesOn(Items::EveningDvd, Conditions::EveningTvStarted)) {
        after(1, [this] { action(); });
    }
}

void Tv13::draw(int button) {
    showIf("tv1", button == 1);
    showIf("tv2", button == 2);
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
