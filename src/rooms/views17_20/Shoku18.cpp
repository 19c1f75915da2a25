#include "rooms/views17_20/Shoku18.h"

using namespace engine;

void Shoku18::build() {
    offers(Items::Tuner, "item");
    accepts(Items::EveningChopsticks, "touch", [this] { eat(); });
}

void Shoku18::loadLayer() {
    showIf("item", used(Items::EveningChopsticks) && !got(Items::Tuner));
    showIf("shoku", !used(Items::EveningChopsticks));
    opaqueIf("chopstick", used(Items::EveningChopsticks));
}

// He eats in the dark; the tuner that lay under his bowl is there when it clears.
void Shoku18::eat() {
    consume(Items::EveningChopsticks);
    play(Block::CutScene, {{0, Sounds::CORD}, {node<Node>("chopstick"), act::fadeIn(1)}, Step::curtain(2, [this] {
                               play(Block::None, {{0, Sounds::EAT}, {0.2f, Sounds::EAT}, {0.4f, Sounds::EAT}});
                               hide("shoku");
                               reveal("item");
                           })});
}
