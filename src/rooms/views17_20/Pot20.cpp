/*
 * Takes the rice, fills the pot, starts the steam and leaves. On loading, the used rice alone
 * decides whether the pot is full and steaming.
 */
#include "rooms/views17_20/Pot20.h"

using namespace engine;

void Pot20::build() {
    accepts(Items::EveningRice, "touch", [this] { fill(); });
}

void Pot20::loadLayer() {
    const bool filled = used(Items::EveningRice);
    opaqueIf("obj", filled);
    if (filled) {
        particles("particle").resetSystem();
    } else {
        particles("particle").stopSystem();
    }
}

void Pot20::fill() {
    consume(Items::EveningRice);
    // The steam starts at 1, when obj has fully faded in, and the curtain follows at 2.
    play(Block::CutScene, {{0, Sounds::BTN_CUTE2},
                           {node<Node>("obj"), act::fadeIn(1)},
                           {1, [this] { particles("particle").resetSystem(); }},
                           Step::leaveBehindCurtain(2)});
}
