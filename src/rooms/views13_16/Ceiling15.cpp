#include "rooms/views13_16/Ceiling15.h"

using namespace engine;

void Ceiling15::build() {
    accepts(Items::Shuriken, "touch", [this] { throwShuriken(); });
}

// The ninja lands in the dark, and the corridor shows him lying there when it clears.
void Ceiling15::throwShuriken() {
    consume(Items::Shuriken);
    play(Block::OwnCutScene, {{2, Sounds::KNIFE},
                              {2, [this] { animate("action/shuriken", act::forever(act::rotateBy(0.1f, 180))); }},
                              {node<Node>("action"), {act::fadeIn(1), act::delay(1), act::scaleTo(0.5f, 0)}},
                              Step::leaveBehindCurtain(2.5f, Sounds::DOWN_MAN)});
}
