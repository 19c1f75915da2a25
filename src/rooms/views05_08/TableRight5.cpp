/*
 * Runs the policeman's table by what is on screen: while the cork shows, a tap opens the bottle's
 * view; after that each tap is a drink, and once he has faded taps do nothing.
 */
#include "rooms/views05_08/TableRight5.h"

#include "rooms/views05_08/SakeView5.h"

using namespace engine;

namespace {
constexpr int DRINKS_TO_FALL = 3;
} // namespace

void TableRight5::build() {
    offers(Items::Spatula, "item");
    onTap("touch", [this] {
        if (node("cork").isVisible()) {
            push<SakeView5>();
        } else if (node("police").opacity() == 255) {
            drink();
        }
    });
}

void TableRight5::loadLayer() {
    // Must be set before "item", whose line reads this opacity back.
    opaqueIf("police", !done(Conditions::PolicemanLeft));
    showIf("cork", !done(Conditions::SakeOpened));
    showIf("item", !got(Items::Spatula) && node("police").opacity() == 0);
    showIf("suitman", used(Items::Meat));
}

void TableRight5::drink() {
    const bool last = ++drinks_ == DRINKS_TO_FALL;
    Timeline sip{{node<Node>("drink"), {act::fadeIn(0.4f), act::delay(0.2f), act::fadeOut(0.4f)}}, {0, Sounds::DRINK}};
    if (last) {
        reveal("item");
        // Stored before his fade starts at 2 s, so a visit cut short during it still finds him
        // gone next time.
        complete(Conditions::PolicemanLeft);
        sip.add({2, node<Node>("police"), act::fadeOut(1)});
        sip.add({3, Sounds::DOWN_MAN});
    }
    play(Block::CutScene, sip);
}
