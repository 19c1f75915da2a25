/*
 * Leads from the television to its drawer bay, the DVD player, three cat pictures and four number
 * close-ups. Using the DVD takes away the player's spot and brings up the four numbered ones,
 * while the picture waits for MorningDvdPlayed.
 */
#include "rooms/views09_12/Tv9.h"

#include "rooms/views09_12/Cat9_2.h"
#include "rooms/views09_12/Cat9_3.h"
#include "rooms/views09_12/Cat9_4.h"
#include "rooms/views09_12/DvdPlayer9.h"
#include "rooms/views09_12/TvBoard9_3.h"
#include "rooms/views09_12/TvNumber9_1.h"
#include "rooms/views09_12/TvNumber9_2.h"
#include "rooms/views09_12/TvNumber9_3.h"
#include "rooms/views09_12/TvNumber9_4.h"

using namespace engine;

namespace {
constexpr int PICTURE_COUNT = 4;
} // namespace

void Tv9::build() {
    givesWayTo<TvBoard9_3>("drawer");
    opens<TvNumber9_1>("touch_1");
    opens<TvNumber9_2>("touch_2");
    opens<TvNumber9_3>("touch_3");
    opens<TvNumber9_4>("touch_4");
    opens<DvdPlayer9>("touch");
    opens<Cat9_2>("cat2");
    opens<Cat9_3>("cat3");
    opens<Cat9_4>("cat4");
}

void Tv9::loadLayer() {
    const bool switchedOn = done(Conditions::MorningDvdPlayed);
    const bool inserted = used(Items::Dvd);
    Widget& display = node("display");
    // A dark display keeps its width and has a height of 0, so that it can later stretch open from
    // a line.
    display.setScale(display.scale(), switchedOn ? 1 : 0);
    showIf("touch", !inserted);
    showIf("dvd_lit", inserted);
    for (int number = 1; number <= PICTURE_COUNT; ++number) {
        showIf(numbered("touch_", number), inserted);
    }
    if (comesOn(Items::Dvd, Conditions::MorningDvdPlayed)) {
        // After a wait of 2 the height grows to 1 within 0.1; the width is passed unchanged.
        animate("display", {act::delay(2), act::scaleTo(0.1f, display.scale(), 1)});
    }
}
