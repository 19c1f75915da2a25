/*
 * Leads from the whole board to its five bays, five cat pictures, the television, the record
 * player and the pot. It keeps no state of its own: loadLayer() sets each changing picture from
 * used items and finished conditions.
 */
#include "rooms/views09_12/TvBoard9.h"

#include "rooms/views09_12/Cat9_1.h"
#include "rooms/views09_12/Cat9_2.h"
#include "rooms/views09_12/Cat9_3.h"
#include "rooms/views09_12/Cat9_4.h"
#include "rooms/views09_12/Cat9_5.h"
#include "rooms/views09_12/Pot9.h"
#include "rooms/views09_12/Recoder9.h"
#include "rooms/views09_12/Tv9.h"
#include "rooms/views09_12/TvBoard9_1.h"
#include "rooms/views09_12/TvBoard9_2.h"
#include "rooms/views09_12/TvBoard9_3.h"
#include "rooms/views09_12/TvBoard9_4.h"
#include "rooms/views09_12/TvBoard9_5.h"

void TvBoard9::build() {
    opens<TvBoard9_1>("touch_1");
    opens<TvBoard9_2>("touch_2");
    opens<TvBoard9_3>("touch_3");
    opens<TvBoard9_4>("touch_4");
    opens<TvBoard9_5>("touch_5");
    opens<Cat9_1>("cat_1");
    opens<Cat9_2>("cat_2");
    opens<Cat9_3>("cat_3");
    opens<Cat9_4>("cat_4");
    opens<Cat9_5>("cat_5");
    opens<Tv9>("tv");
    opens<Recoder9>("recoder");
    opens<Pot9>("pot");
}

void TvBoard9::loadLayer() {
    showIf("lever", used(Items::ToneArm));
    // The display follows the DVD being used and the screen follows its having played, so the
    // first can show without the second.
    showIf("display", used(Items::Dvd));
    showIf("screen", done(Conditions::MorningDvdPlayed));
    // The used hammer stands for the broken pot, and exactly one of the two pictures shows.
    // TvBoard9_5 relies on the same test.
    showIf("broken", used(Items::MorningHammer));
    showIf("whole", !used(Items::MorningHammer));
}
