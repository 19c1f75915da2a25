/*
 * Records the page as shown when it is built, and brings up both banners once the player has left
 * it.
 */
#include "scene/HowToMoveRoom.h"

#include "core/Progress.h"
#include "host/NativeLauncher.h"

HowToMoveRoom::HowToMoveRoom() : GuideLayer("HowToMoveRoom.csb", {"1"}, Sentences::HowToMove) {
    complete(Conditions::HowToMoveShown);
}

void HowToMoveRoom::onLeft() {
    NativeLauncher::showHeaderBanner();
    NativeLauncher::showFooterBanner();
}
