/*
 * Joins the room's four walls to their close-ups and draws what the player has changed in them.
 * Each setup method serves one wall, whose name begins the node paths. loadLayer works out the
 * pictures anew from items and conditions, so the room agrees with what was done in the close-ups
 * without a message from them.
 */
#include "rooms/views01_04/View1_4.h"

#include "rooms/views01_04/Balcony2.h"
#include "rooms/views01_04/Bed3.h"
#include "rooms/views01_04/Corridor3.h"
#include "rooms/views01_04/FireplaceBlackView2.h"
#include "rooms/views01_04/MiniBar3.h"
#include "rooms/views01_04/OnsenView4.h"
#include "rooms/views01_04/Sofa1.h"
#include "rooms/views01_04/Table1.h"
#include "rooms/views01_04/Table3.h"
#include "rooms/views01_04/TvBoard1.h"
#include "rooms/views01_04/Washbasin4.h"

void View1_4::build() {
    setupFrontObjects();
    setupRightObjects();
    setupBackObjects();
    setupLeftObjects();
}

void View1_4::setupFrontObjects() {
    opens<TvBoard1>("front/tvBoard");
    opens<Table1>("front/table");
    opens<Sofa1>("front/sofa");
}

void View1_4::setupRightObjects() {
    opens<Balcony2>("right/balcony");
    opens<FireplaceBlackView2>("right/fireplace");
}

void View1_4::setupBackObjects() {
    opens<Washbasin4>("back/washbashin");
    opens<OnsenView4>("back/onsen_touch");
}

void View1_4::setupLeftObjects() {
    opens<MiniBar3>("left/minibar");
    opens<Corridor3>("left/corridor");
    opens<Bed3>("left/bed");
    opens<Table3>("left/table");
}

// Many tests here repeat those of a close-up. A changed rule must be changed in both, or the room
// and the nearer view will disagree.
void View1_4::loadLayer() {
    showIf("front/tissue", !done(Conditions::TissuesPulled));
    showIf("front/sponge", !got(Items::Sponge));
    showIf("front/record", used(Items::Disc));
    // From here to the match the tests are those of Table1: the ice lies in the bucket from its
    // arrival until the tongs are used.
    showIf("front/ice", done(Conditions::IceArrived) && !used(Items::Tongs));
    showIf("front/glass", used(Items::Glass));
    // Needs both the opener and the glass, as the cola does in Table1; the glass alone shows
    // through the line above.
    showIf("front/complate", used(Items::BottleOpener) && used(Items::Glass));
    showIf("front/bucket", done(Conditions::IceArrived));
    showIf("front/melt", used(Items::Tongs));
    showIf("front/match", used(Items::Tongs) && !got(Items::MatchStick));
    showIf("front/bonsai", !used(Items::Scissors));
    showIf("front/dirt", !used(Items::Wiper));
    // The man changes walls with the match: this picture goes when right/man comes, so just one of
    // the two shows.
    showIf("front/man", !used(Items::Match));
    showIf("front/open", used(Items::BottleOpener));

    showIf("right/man", used(Items::Match));
    // The hammer swaps this pair, of which one is shown at a time.
    showIf("right/open", used(Items::Hammer));
    showIf("right/glass", !used(Items::Hammer));
    showIf("right/panel", !done(Conditions::FireplaceOpened));
    showIf("right/art", done(Conditions::HexagonSolved));
    showIf("right/mended", used(Items::CupShards));
    showIf("right/tea", used(Items::Teapot));
    showIf("right/lid", done(Conditions::AirCleanerOpened));

    showIf("back/oke1", !done(Conditions::HanoiSolved));
    showIf("back/match", !got(Items::MatchBox));
    hide("back/oke2");
    showIf("back/onsen", done(Conditions::BathFilled));
    // Rests on the bath bomb alone and does not ask whether the bath is filled.
    showIf("back/green", used(Items::BathBomb));
    // The same test as in Washbasin4, so the broken picture goes from both views once the mirror
    // is used.
    showIf("back/broken", !used(Items::Mirror));

    showIf("left/open", used(Items::Remote));
    showIf("left/art", used(Items::Sponge));
    showIf("left/book", done(Conditions::BooksSorted));
    showIf("left/kettle", !got(Items::Kettle));
    showIf("left/strap", !got(Items::Binoculars));
    // Shown between the use of the remote and the taking of the lever, as in Table3.
    showIf("left/lever", used(Items::Remote) && !got(Items::Lever));
    // Lasts from the spray to the sponge; in that same moment left/art appears.
    showIf("left/awa", used(Items::Spray) && !used(Items::Sponge));
}
