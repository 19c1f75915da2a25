#include "rooms/views13_16/SwitchInput15.h"

#include "rooms/views13_16/Fan13.h"

// The fan's close-up ends the block once it has run down; the panel stays open under it.
void SwitchInput15::onAnswered() {
    play(Block::CutScene, {Step::handDown()});
    close();
}

void SwitchInput15::close() {
    resetInput();
    complete(conditionType);
    after(1, [this] { cutIn<Fan13>(); });
}
