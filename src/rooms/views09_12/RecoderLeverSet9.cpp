/*
 * Takes the tone arm, fades it into the socket and moves on to the lever's close-up behind a
 * curtain.
 */
#include "rooms/views09_12/RecoderLeverSet9.h"

#include "rooms/views09_12/RecoderLever9.h"

using namespace engine;

void RecoderLeverSet9::build() {
    accepts(Items::ToneArm, "touch", [this] { fit(); });
}

void RecoderLeverSet9::fit() {
    consume(Items::ToneArm);
    play(Block::CutScene, {{0, Sounds::GREATE}, {node<Node>("obj"), act::fadeIn(1)}, Step::curtain(2, [this] {
                               // Leaving first makes the lever replace this screen, so going back
                               // does not lead to the empty socket.
                               leave();
                               push<RecoderLever9>();
                           })});
}
