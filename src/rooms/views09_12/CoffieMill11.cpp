/*
 * Fits the lever into the mill and then goes on to the crank by itself, 1.5 s into the scene. With
 * the lever already used, a tap on the same area opens the crank.
 */
#include "rooms/views09_12/CoffieMill11.h"

#include "rooms/views09_12/CoffieMillLever11.h"

using namespace engine;

void CoffieMill11::build() {
    accepts(Items::MorningLever, "touch", [this] { fitLever(); });
    onTap("touch", [] {
        if (used(Items::MorningLever)) {
            push<CoffieMillLever11>();
        }
    });
}

void CoffieMill11::loadLayer() {
    opaqueIf("lever", used(Items::MorningLever));
}

void CoffieMill11::fitLever() {
    consume(Items::MorningLever);
    playEffect(Sounds::ART_TAP);
    play(Block::CutScene, {{node<Node>("lever"), act::fadeIn(1)}, {1.5f, [] { push<CoffieMillLever11>(); }}});
}
