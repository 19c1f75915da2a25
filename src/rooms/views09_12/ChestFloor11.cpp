#include "rooms/views09_12/ChestFloor11.h"

using namespace engine;

// The clothes' tap area lies over the remote control, which can be taken only once they hang.
void ChestFloor11::build() {
    offers(Items::MorningRemote, "item");
    accepts(Items::Hanger, "touch", [this] { hangUp(); });
}

void ChestFloor11::loadLayer() {
    opaqueIf("obj", !used(Items::Hanger));
    showIf("touch", !used(Items::Hanger));
}

void ChestFloor11::hangUp() {
    consume(Items::Hanger);
    play(Block::CutScene, {{0, Sounds::CUSHION}, {node<Node>("obj"), act::fadeOut(1)}, {1, [this] { hide("touch"); }}});
}
