#include "rooms/views05_08/Recipt7.h"

void Recipt7::finish() {
    // The game's rule: two seconds in the room below once the curtain has lifted.
    play(Block::CutScene, {{0, Sounds::PENCIL}, Step::leaveBehindCurtain(3), Step::hold(3 + Timeline::CURTAIN, 2)});
}
