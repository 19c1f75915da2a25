/*
 * Takes the rice: fill() consumes it and fades "obj" in, and loadLayer() rebuilds the same end
 * state from used(Items::Rice) on a later visit.
 */
#include "rooms/views05_08/RicePot8.h"

using namespace engine;

void RicePot8::build() {
    accepts(Items::Rice, "touch", [this] { fill(); });
}

void RicePot8::loadLayer() {
    opaqueIf("obj", used(Items::Rice));
    if (used(Items::Rice)) {
        particles("particle").resetSystem();
    } else {
        particles("particle").stopSystem();
    }
}

void RicePot8::fill() {
    consume(Items::Rice);
    // The fade ends at 1 s, a second before the leave at 2 s.
    play(Block::CutScene, {{0, Sounds::BTN_CUTE2},
                           {0, [this] { particles("particle").resetSystem(); }},
                           {node<Node>("obj"), act::fadeIn(1)},
                           Step::leaveBehindCurtain(2)});
}
