#include "rooms/views09_12/Switch11.h"

#include "rooms/views09_12/Fan9.h"

void Switch11::build() {
    CyclingLock::build();
    if (done(conditionType)) {
        showStates(CORRECT_BAR_LIST);
    }
}

// The fan's close-up ends the block once it has run down.
void Switch11::onAnswered() {
    play(Block::CutScene, {}, Timeline::OPEN);
    close();
}

void Switch11::close() {
    resetInput();
    complete(conditionType);
    after(1, [this] { cutIn<Fan9>(); });
}
