/*
 * Fits the lever to the mill and then opens the lever's close-up, which later taps open directly.
 */
#include "rooms/views01_04/CoffieMill3.h"

#include "rooms/views01_04/CoffieMillLever3.h"

using namespace engine;

void CoffieMill3::build() {
    accepts(Items::Lever, "touch", [this] { fitLever(); });
    onTap("touch", [] {
        if (used(Items::Lever)) {
            push<CoffieMillLever3>();
        }
    });
}

void CoffieMill3::loadLayer() {
    opaqueIf("lever", used(Items::Lever));
}

void CoffieMill3::fitLever() {
    consume(Items::Lever);
    playEffect(Sounds::ART_TAP);
    // The push waits until 1.5, so the one-second fade is over first.
    play(Block::CutScene, {{node<Node>("lever"), act::fadeIn(1)}, {1.5f, [] { push<CoffieMillLever3>(); }}});
}
