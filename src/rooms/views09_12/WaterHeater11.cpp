#include "rooms/views09_12/WaterHeater11.h"

using namespace engine;

void WaterHeater11::loadLayer() {
    opaqueIf("str", done(conditionType));
}

// The panel stays, lit and with its buttons back at rest.
void WaterHeater11::close() {
    resetInput();
    showStates(DEFAULT_BAR_LIST);
    consume(Items::MorningBinoculars);
    complete(conditionType);
    play(Block::OwnCutScene, {{0, Sounds::WASHING_MACHINE, 0.5f}, {1, node<Node>("str"), act::fadeIn(1)}}, 2);
}
