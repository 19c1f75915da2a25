/*
 * Takes the meat and plays it being grilled; later visits show the finished picture.
 */
#include "rooms/views05_08/CounterRight5.h"

using namespace engine;

void CounterRight5::build() {
    accepts(Items::Meat, "touch", [this] { grill(); });
}

void CounterRight5::loadLayer() {
    const bool served = used(Items::Meat);
    showIf("chef", !served);
    opaqueIf("complate", served);
}

void CounterRight5::grill() {
    consume(Items::Meat);
    // The steak is gone at 4 (1 + 2 + 1), when "complate" starts to fade in; the chef goes at 5.
    play(Block::CutScene, {{0, Sounds::COOKING},
                           {node<Node>("stake"), {act::fadeIn(1), act::delay(2), act::fadeOut(1)}},
                           {4, node<Node>("complate"), act::fadeIn(1)},
                           {5, [this] { hide("chef"); }}});
}
