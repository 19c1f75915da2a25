#include "rooms/views05_08/Recipt7.h"

void Recipt7::finish() {
    // The game's rule: 8 s, the last two in the room below.
    play(Block::CutScene, {{0, Sounds::PENCIL}, Step::leaveBehindCurtain(3), Step::hold(0, 8)});
}
