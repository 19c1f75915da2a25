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
    // The first look after the DVD went in sees the screen open on the picture of the moment; any other look, also a
    // return from a close-up above, sees that picture at once. The pictures start hidden, since the first one lies
    // over the dark screen.
    const bool opens = comesOn(Items::EveningDvd, Conditions::EveningTvStarted);
    const bool on = done(Conditions::EveningTvStarted);
    for (int picture = 1; picture <= cartoon::PICTURES; ++picture) {
        Widget& shown = node(numbered("tv", picture));
        shown.setScale(shown.scale(), 1);
        hide(numbered("tv", picture));
    }
    showIf("black", !on);
    showIf("dvd", !used(Items::EveningDvd));
    showIf("fry", !got(Items::EveningSpatula));
    if (!on) {
        return;
    }
    node("tv1").stopAllActions();
    action();
    // A round's start opens its picture by itself; in the middle of one, the picture of the moment opens here.
    if (opens && !node("black").isVisible()) {
        for (int picture = 1; picture <= cartoon::PICTURES; ++picture) {
            if (Widget& shown = node(numbered("tv", picture)); shown.isVisible()) {
                open(shown);
            }
        }
    }
}

void Tv13::open(Widget& picture) {
    picture.setScale(picture.scale(), 0);
    picture.run(act::scaleTo(OPENING_TIME, 1, 1));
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
            open(screen);
        });
}
