/*
 * Shows how far the hot pot has come and picks the close-up for a tap on it. loadLayer() turns
 * used items and conditions into pictures, and openPot() reads those pictures back, so the two
 * must be changed together.
 */
#include "rooms/views05_08/TableRight7.h"

#include "rooms/views05_08/NabeCandle7.h"
#include "rooms/views05_08/NabeComplate7.h"
#include "rooms/views05_08/NabeLookdown7.h"

using namespace engine;

void TableRight7::build() {
    onTap("center", [this] { openPot(); });
    accepts(Items::Bowl, "touch", [this] { setBowl(); });
}

void TableRight7::loadLayer() {
    opaqueIf("bowl", used(Items::Bowl));
    showIf("open", used(Items::DiningMatch));
    showIf("staff", used(Items::InkedPen));
    showIf("noSign", used(Items::Lipstick));
    showIf("obj", done(Conditions::HotPotFilled));
    showIf("nabe", used(Items::DiningMatch) && !done(Conditions::HotPotFilled));
}

// The table shows how far the pot has come, and so which of its close-ups the tap leads to.
void TableRight7::openPot() {
    // With the pot open and unfilled but no bowl set, no branch matches and the tap does nothing.
    if (!node("open").isVisible()) {
        push<NabeCandle7>();
    } else if (node("nabe").isVisible() && node("bowl").opacity() == 255) {
        push<NabeLookdown7>();
    } else if (!node("nabe").isVisible()) {
        push<NabeComplate7>();
    }
}

void TableRight7::setBowl() {
    consume(Items::Bowl);
    play(Block::CutScene, {{0, Sounds::GREATE}, {node<Node>("bowl"), act::fadeIn(1)}});
}
