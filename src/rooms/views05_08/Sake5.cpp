/*
 * Uses the corkscrew on the sake: uncork() stores SakeOpened first and then plays the pull, and
 * loadLayer() draws the cork from that condition.
 */
#include "rooms/views05_08/Sake5.h"

using namespace engine;

namespace {
constexpr float UNTIL_CURTAIN = 1;
} // namespace

void Sake5::build() {
    accepts(Items::Corkscrew, "touch", [this] { uncork(); });
}

void Sake5::loadLayer() {
    opaqueIf("cork", !done(Conditions::SakeOpened));
}

void Sake5::uncork() {
    complete(Conditions::SakeOpened);
    // With the wine still corked the corkscrew is not consumed, so used(Items::Corkscrew) cannot
    // tell whether this bottle is open.
    if (done(Conditions::WineOpened)) {
        consume(Items::Corkscrew);
    }
    // Runs at 2 s, after the 1 s fade and the 1 s wait; the curtain follows at 3 s.
    const auto pulled = [this] {
        hide("action");
        hide("cork");
        playEffect(Sounds::CORK);
    };
    // Back to the table behind a curtain, past the bottle's own close look.
    play(Block::CutScene, {{0, Sounds::DHUKUSHI, 0.5f},
                           {node<Node>("action"), {act::fadeIn(1), act::delay(1), act::call(pulled)}},
                           {2 + UNTIL_CURTAIN, Sounds::TEA_SHORT},
                           Step::curtain(2 + UNTIL_CURTAIN, [this] { leave(1); })});
}
