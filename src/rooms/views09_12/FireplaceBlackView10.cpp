#include "rooms/views09_12/FireplaceBlackView10.h"

#include "minigames/PanelGame.h"
#include "rooms/views09_12/FireAlarm10.h"
#include "rooms/views09_12/FireplaceBlack10.h"
#include "rooms/views09_12/SofaBack10.h"
#include "rooms/views09_12/TeaCup10.h"

using namespace engine;

namespace {
// The alarm is reached from the ladder, which stands there until the fire is out.
bool burning() {
    return !used(Items::MorningMatch);
}
} // namespace

void FireplaceBlackView10::build() {
    onTap("art_touch", [] { burning() ? push<FireAlarm10>() : push<PanelGame>(); });
    onTap("fireplace", [] { burning() ? push<FireAlarm10>() : push<FireplaceBlack10>(); });
    opens<TeaCup10>("table");
    opens<SofaBack10>("sofa");
}

void FireplaceBlackView10::loadLayer() {
    showIf("hanger", !got(Items::Hanger));
    const bool torn = !used(Items::ThreadedNeedle);
    // The hub numbers the sofa's pictures 1, 3, 2.
    showIf("broken1", torn && SofaBack10::count == 0);
    showIf("broken3", torn && SofaBack10::count == 1);
    showIf("broken2", torn && SofaBack10::count == 2);
    opaqueIf("ladder", burning());
    showIf("fire", burning());
    opaqueIf("teapot", done(Conditions::MorningFireplaceOpened));
    showIf("table", done(Conditions::MorningFireplaceOpened));
    showIf("art", done(Conditions::PanelSolved));
    showIf("art_touch", !done(Conditions::PanelSolved));

    if (done(Conditions::MorningTabletUnlocked) && !done(Conditions::MorningFireplaceOpened)) {
        complete(Conditions::MorningFireplaceOpened);
        showTeapot();
    }
}

// Pushed by the tablet under its own block, or opened after a stop that came between the two: either way the scene
// holds a block of its own for its whole length, and takes away only this close-up.
void FireplaceBlackView10::showTeapot() {
    play(Block::OwnCutScene,
         {{2, Sounds::REFRIGERATOR_OPEN}, {2, node<Node>("teapot"), act::fadeIn(1)}, Step::leaveBehindCurtain(5)});
}
