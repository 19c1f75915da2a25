/*
 * Links the drawers, the fans and the things on the board to their close-ups, and draws the board
 * from the game's progress. It keeps no state itself: loadLayer reads items and conditions that
 * other screens change, such as TissuesPulled from Tissue1.
 */
#include "rooms/views01_04/TvBoard1.h"

#include "rooms/views01_04/Bonsai1.h"
#include "rooms/views01_04/Drawer1_1.h"
#include "rooms/views01_04/Drawer1_2.h"
#include "rooms/views01_04/Drawer1_3.h"
#include "rooms/views01_04/Drawer1_4.h"
#include "rooms/views01_04/Drawer1_5.h"
#include "rooms/views01_04/RecordView1.h"
#include "rooms/views01_04/Sake1.h"
#include "rooms/views01_04/Sensu1_1.h"
#include "rooms/views01_04/Sensu1_2.h"
#include "rooms/views01_04/Sensu1_3.h"
#include "rooms/views01_04/Sensu1_4.h"
#include "rooms/views01_04/Sensu1_5.h"
#include "rooms/views01_04/Tissue1.h"

void TvBoard1::build() {
    opens<Drawer1_1>("drawer_1");
    opens<Drawer1_2>("drawer_2");
    opens<Drawer1_3>("drawer_3");
    opens<Drawer1_4>("drawer_4");
    opens<Drawer1_5>("drawer_5");
    opens<Sensu1_1>("sensu_1");
    opens<Sensu1_2>("sensu_2");
    opens<Sensu1_3>("sensu_3");
    opens<Sensu1_4>("sensu_4");
    opens<Sensu1_5>("sensu_5");
    opens<Tissue1>("tissue_touch");
    opens<Bonsai1>("bonsai_touch");
    opens<Sake1>("sake");
    opens<RecordView1>("record_touch");
}

void TvBoard1::loadLayer() {
    showIf("bonsai", !used(Items::Scissors));
    // Goes with the last tissue, when Tissue1 sets the condition; single pulls do not show here.
    showIf("tissue", !done(Conditions::TissuesPulled));
    showIf("sponge", !got(Items::Sponge));
    // Hidden only while the scissors are used and the screwdriver is not yet taken. Before the
    // scissors it shows together with the bonsai, and after the taking it shows alone.
    showIf("empty", got(Items::Screwdriver) || !used(Items::Scissors));
    showIf("record", used(Items::Disc));
}
