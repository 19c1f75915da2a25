/*
 * Takes the roller and plays the cleaning, after which loadLayer keeps the dirt away.
 */
#include "rooms/views09_12/DoorFloor11.h"

using namespace engine;

void DoorFloor11::build() {
    accepts(Items::Roller, "touch", [this] { clean(); });
}

void DoorFloor11::loadLayer() {
    opaqueIf("dirt", !used(Items::Roller));
}

void DoorFloor11::clean() {
    constexpr float pulse = 0.5f;
    constexpr int strokes = 5;
    consume(Items::Roller);
    // Five strokes of two 0.5 s halves last 5 s, from second 2 to 7; the dirt fades from 4 to 6,
    // under the moving roller.
    const Action rolling = act::repeat({act::scaleTo(pulse, 0.96f), act::scaleTo(pulse, 1)}, strokes);
    play(Block::CutScene,
         {{0, Sounds::GREATE},
          {node<Node>("dirt"), {act::delay(4), act::fadeOut(2)}},
          {node<Node>("action"), {act::fadeIn(1), act::delay(1), rolling, act::delay(1), act::fadeOut(1)}}});
}
