/*
 * Takes the shaker's top on the keeper and plays one timed scene that ends with the drink showing.
 * Counter18 hides its way here once the top is used.
 */
#include "rooms/views17_20/BarStaff18.h"

using namespace engine;

void BarStaff18::build() {
    accepts(Items::ShakerTop, "touch", [this] { shake(); });
}

// The top goes on, he shakes, and the drink stands poured when input returns.
void BarStaff18::shake() {
    consume(Items::ShakerTop);
    // The top is full at 1 and rests until 2, then fades with the shaker and keeper as the hand
    // comes in. The five shakes start 0.2 apart from 3, and the juice fades in from 4.5 to 5.5.
    play(Block::CutScene, {{0, Sounds::GREATE},
                           {node<Node>("top"), {act::fadeIn(1), act::delay(1)}},
                           {2, node<Node>("top"), act::fadeOut(1)},
                           {2, node<Node>("shaker"), act::fadeOut(1)},
                           {2, node<Node>("keeper"), act::fadeOut(1)},
                           {2, node<Node>("hand"), act::fadeIn(1)},
                           {3.0f, Sounds::SHAKER},
                           {3.2f, Sounds::SHAKER},
                           {3.4f, Sounds::SHAKER},
                           {3.6f, Sounds::SHAKER},
                           {3.8f, Sounds::SHAKER},
                           {4.5f, node<Node>("juice"), act::fadeIn(1)}});
}
