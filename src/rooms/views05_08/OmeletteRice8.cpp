/*
 * Takes the ketchup and fades its picture in; later visits show it at full opacity from the start.
 */
#include "rooms/views05_08/OmeletteRice8.h"

using namespace engine;

void OmeletteRice8::build() {
    accepts(Items::Ketchup, "touch", [this] { squeeze(); });
}

void OmeletteRice8::loadLayer() {
    opaqueIf("obj", used(Items::Ketchup));
}

void OmeletteRice8::squeeze() {
    consume(Items::Ketchup);
    play(Block::CutScene, {{0, Sounds::INK}, {node<Node>("obj"), act::fadeIn(1)}});
}
