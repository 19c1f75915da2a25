#include "rooms/views13_16/Tv13.h"

#include "rooms/views13_16/Cartoon.h"
#include "rooms/views13_16/Drawer13_3.h"
#include "rooms/views13_16/DvdPlayer13.h"
#include "rooms/views13_16/FryReturn13.h"
#include "rooms/views13_16/TvBoard13.h"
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
    // return from a close-up above, sees that picture at once. The pictures start hidden, since they all lie over the
    // dark screen.
    const bool opens = comesOn(Items::EveningDvd, Conditions::EveningTvStarted);
    const bool on = done(Conditions::EveningTvStarted);
    for (int picture = 1; picture <= cartoon::PICTURES; ++picture) {
        Widget& shown = node(numbered("tv", picture));
        shown.setScale(shown.scale(), 1);
        hide(numbered("tv", picture));
    }
    reveal("black");
    showIf("dvd", !used(Items::EveningDvd));
    TvBoard13::showBoardTop(front());
    if (!on) {
        return;
    }
    node("tv1").stopAllActions();
    atOnce_ = !opens;
    action();
    atOnce_ = false;
}

void Tv13::open(Widget& picture) {
    picture.setScale(picture.scale(), 0);
    picture.run({act::scaleTo(OPENING_TIME, 1, 1), act::call([this] { hide("black"); })});
}

void Tv13::draw(int button) {
    // A round opens its first picture and shuts its last over the dark screen, which lies under them all. It starts
    // dark, as the other screens do: a picture opening in its first second would read as one more button.
    Widget* shown = nullptr;
    for (int picture = 1; picture <= cartoon::PICTURES; ++picture) {
        if (Widget& each = node(numbered("tv", picture)); each.isVisible()) {
            shown = &each;
        }
    }
    if (button == 0) {
        reveal("black");
        if (shown) {
            shown->run({act::scaleTo(OPENING_TIME, 1, 0), act::call([shown] {
                            shown->setVisible(false);
                            shown->setScale(shown->scale(), 1);
                        })});
        }
        return;
    }
    for (int picture = 1; picture <= cartoon::PICTURES; ++picture) {
        showIf(numbered("tv", picture), picture == button);
    }
    if (shown || atOnce_) {
        hide("black");
    } else {
        open(node(numbered("tv", button)));
    }
}

void Tv13::action() {
    cartoon::play(node("tv1"), [this](int button) { draw(button); });
}
