/*
 * Shows in the background how far the tablet and record puzzles have come, then lets Container set
 * up the compartment.
 */
#include "rooms/views09_12/MiniBarRight11.h"

void MiniBarRight11::loadLayer() {
    showIf("tablet", used(Items::Tablet));
    showIf("disc", used(Items::MorningDisc));
    showIf("connect", used(Items::MorningCord));
    // The same two items as in Tablet11::isLit(): the tablet alone or the cord alone leaves the
    // screen dark.
    showIf("disp", used(Items::Tablet) && used(Items::MorningCord));
    showIf("done", used(Items::Tablet) && used(Items::MorningCord) && done(Conditions::MorningTabletUnlocked));
    Container::loadLayer();
}
