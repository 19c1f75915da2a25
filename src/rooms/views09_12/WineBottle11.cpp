#include "rooms/views09_12/WineBottle11.h"

using namespace engine;

namespace {
constexpr float UNCORK_TIME = 8;
}

void WineBottle11::build() {
    accepts(Items::MorningCorkscrew, "touch", [this] { uncork(); });
}

void WineBottle11::loadLayer() {
    const bool open = used(Items::MorningCorkscrew);
    opaqueIf("cork", !open);
    showIf("touch", !open);
    showIf("tablet", used(Items::Tablet));
    showIf("woman", !done(Conditions::MorningWaterHeaterUnlocked));
}

// The table under the curtain finds the bottle open and the glass full.
void WineBottle11::uncork() {
    consume(Items::MorningCorkscrew);
    play(Block::OwnCutScene, {{0, Sounds::DHUKUSHI, 0.5f},
                              {node("action"), act::fadeIn(1)},
                              {2,
                               [this] {
                                   hide("action");
                                   hide("cork");
                                   hide("touch");
                                   playEffect(Sounds::CORK);
                               }},
                              Step::leaveBehindCurtain(3, Sounds::GLASS_PURING),
                              // The game's rule: 8 s, the last two in the room below.
                              Step::hold(0, UNCORK_TIME)});
}
