/*
 * Records the ring before its 0.6 s flash begins, so any later load already finds the bell rung
 * and hides "touch".
 */
#include "rooms/mechanisms/CallBell.h"

using namespace engine;

void CallBell::build() {
    onTap("touch", [this] { ring(); });
}

void CallBell::ring() {
    complete(rung_);
    play(Block::CutScene, {{node<Node>("bell"), {act::fadeIn(0.2f), act::delay(0.2f), act::fadeOut(0.2f)}},
                           {0.1f, Sounds::CALL_BELL},
                           Step::leaveBehindCurtain(1),
                           Step::hold(0, block_)});
}
