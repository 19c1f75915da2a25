#include "rooms/views05_08/Recipt7.h"

void Recipt7::finish() {
    play(Block::CutScene, {{0, Sounds::PENCIL}}, 8);
    leaveBehindCurtain(3);
}
