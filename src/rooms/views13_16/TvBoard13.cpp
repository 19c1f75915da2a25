/*
 * Opens a close-up for each drawer and object on the board, and draws the board from the items
 * used and taken. The drawing of the top is a static method that works on whichever board node it
 * is given, so Tv13 shares it. Once the DVD is in, the small television here runs the cartoon too.
 */
#include "rooms/views13_16/TvBoard13.h"

#include "rooms/views13_16/Bonsai13.h"
#include "rooms/views13_16/Cartoon.h"
#include "rooms/views13_16/ClockView13.h"
#include "rooms/views13_16/Drawer13_1.h"
#include "rooms/views13_16/Drawer13_2.h"
#include "rooms/views13_16/Drawer13_3.h"
#include "rooms/views13_16/Drawer13_4.h"
#include "rooms/views13_16/Drawer13_5.h"
#include "rooms/views13_16/FryReturn13.h"
#include "rooms/views13_16/PotView13.h"
#include "rooms/views13_16/RecordView13.h"
#include "rooms/views13_16/Tv13.h"
#include "rooms/views13_16/WineBottles13.h"

void TvBoard13::build() {
    opens<Drawer13_1>("drawer_1");
    opens<Drawer13_2>("drawer_2");
    opens<Drawer13_3>("drawer_3");
    opens<Drawer13_4>("drawer_4");
    opens<Drawer13_5>("drawer_5");
    opens<Bonsai13>("bonsai_touch");
    opens<PotView13>("pot");
    opens<FryReturn13>("fry_touch");
    opens<WineBottles13>("bottle");
    opens<ClockView13>("clock_touch");
    opens<RecordView13>("record");
    opens<Tv13>("tv");
}

// The pot breaks, the bonsai is cut and drops the rice scoop, the fry-return is taken, the clock gets its hand and
// opens. The close-ups nearer the board draw the same things; each has only those its frame holds.
void TvBoard13::showBoardTop(engine::Node& board) {
    const auto show = [&board](std::string_view name, bool shown) {
        // A part that this board lacks is skipped, as a close-up's frame may hold only some of the
        // names below.
        if (engine::Node* part = board.findChild(name)) {
            part->setVisible(shown);
        }
    };
    const bool broken = used(Items::EveningHammer);
    show("broken", broken);
    show("whole", !broken);
    const bool cut = used(Items::EveningScissors);
    show("bonsai", !cut);
    show("noBonsai", cut);
    // Visible only between two events: cutting the bonsai brings the scoop, taking it removes it.
    // The shuriken follows the same pattern with the clock.
    show("riceScoop", cut && !got(Items::EveningRiceScoop));
    show("fry", !got(Items::EveningSpatula));
    show("needle", used(Items::ClockHand));
    show("clock", done(Conditions::ClockOpened));
    show("shuriken", done(Conditions::ClockOpened) && !got(Items::Shuriken));
    show("disc", used(Items::EveningDisc));
}

void TvBoard13::loadLayer() {
    showBoardTop(front());
    // The flag lets one screen object start the cartoon once; without it, each further load would
    // start another run over the first.
    if (used(Items::EveningDvd) && !showing_) {
        showing_ = true;
        action();
    }
}

void TvBoard13::action() {
    // The callback gets the picture's number: 2 shows "tv2" alone, while 0 matches no picture and
    // shows "black".
    cartoon::play(node("tv"), [this](int button) {
        for (int picture = 1; picture <= cartoon::PICTURES; ++picture) {
            showIf(numbered("tv", picture), picture == button);
        }
        showIf("black", button == 0);
    });
}
