/*
 * Gathers the state of the fireplace, the picture, the air cleaner and the table into one view and
 * links to their close-ups. The picture starts the puzzle, whose callback opens the fireplace,
 * where the solved condition then makes the panel open.
 */
#include "rooms/views01_04/FireplaceBlackView2.h"

#include "minigames/HaxagonPuzzle.h"
#include "rooms/views01_04/AirCleaner2.h"
#include "rooms/views01_04/FireplaceBlack2.h"
#include "rooms/views01_04/Yunomi2.h"

void FireplaceBlackView2::build() {
    onTap("art_touch", [] { showNextLayer(HaxagonPuzzle::create([] { push<FireplaceBlack2>(); })); });
    opens<AirCleaner2>("airclean");
    opens<FireplaceBlack2>("fireplace");
    opens<Yunomi2>("table");
}

void FireplaceBlackView2::loadLayer() {
    showIf("art", done(Conditions::HexagonSolved));
    // Hiding the touch area once the puzzle is solved keeps it from being started again.
    showIf("art_touch", !done(Conditions::HexagonSolved));

    showIf("glass", !used(Items::Hammer));
    showIf("shards", used(Items::Hammer));
    showIf("panel", !done(Conditions::FireplaceOpened));
    showIf("behind_glass", !used(Items::Hammer));
    showIf("scissors", done(Conditions::HexagonSolved) && used(Items::Hammer) && !got(Items::Scissors));

    showIf("lid", done(Conditions::AirCleanerOpened));
    showIf("phone", done(Conditions::AirCleanerOpened) && !got(Items::Phone));

    showIf("mended", used(Items::CupShards));
    showIf("tea", used(Items::Teapot));
}
