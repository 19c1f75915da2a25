/*
 * After the rubbing, the action picture fades and the close-up leaves behind a curtain.
 */
#include "rooms/views17_20/Recipt20.h"

using namespace engine;

void Recipt20::finish() {
    play(Block::CutScene,
         {{1, Sounds::PENCIL}, {node<Node>("action"), act::fadeOut(1)}, Step::leaveBehindCurtain(2, Sounds::WALK)});
}
