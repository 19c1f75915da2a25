/*
 * Cutting uses up the scissors and fades in the picture of the work, then hides it and reloads the
 * layer behind the curtain.
 */
#include "rooms/mechanisms/TrimmedBonsai.h"

using namespace engine;

void TrimmedBonsai::build() {
    offers(caught_, "item");
    accepts(scissors_, "touch", [this] { cut(); });
}

void TrimmedBonsai::cut() {
    consume(scissors_);
    play(Block::CutScene, {{0, Sounds::GREATE}, {node<Node>("action"), act::fadeIn(1)}, Step::curtain(2, [this] {
                               playEffect(Sounds::SCISSORS);
                               hide("action");
                               loadLayer();
                           })});
}
