/*
 * Shows str when the condition is already done; solving the panel blanks it, uses up the
 * binoculars and fades str in.
 */
#include "rooms/views09_12/WaterHeater11.h"

using namespace engine;

void WaterHeater11::loadLayer() {
    opaqueIf("str", done(conditionType));
}

// The panel stays, lit and with its buttons blank again.
void WaterHeater11::close() {
    resetInput();
    for (int bar = 1; bar <= static_cast<int>(DEFAULT_BAR_LIST.size()); ++bar) {
        for (int symbol = 1; symbol <= 4; ++symbol) {
            // Both numbers start at 1, so bar 2 with symbol 3 is the node 2/3.
            hide(std::to_string(bar) + '/' + std::to_string(symbol));
        }
    }
    consume(Items::MorningBinoculars);
    complete(conditionType);
    play(Block::OwnCutScene, {{0, Sounds::WASHING_MACHINE, 0.5f}, {1, node<Node>("str"), act::fadeIn(1)}});
}
