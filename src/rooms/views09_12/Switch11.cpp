#include "rooms/views09_12/Switch11.h"

#include "rooms/views09_12/Fan9.h"

// Solved, the knobs stand at the answer, whatever is left of the input.
void Switch11::build() {
    CyclingLock::build();
    if (!done(conditionType)) {
        return;
    }
    for (std::size_t knob = 0; knob < CORRECT_BAR_LIST.size(); ++knob) {
        for (int state = 1; state <= 4; ++state) {
            showIf(std::to_string(knob + 1) + '/' + std::to_string(state), state == CORRECT_BAR_LIST[knob]);
        }
    }
}

// The fan's close-up ends the block once it has run down.
void Switch11::onAnswered() {
    play(Block::CutScene, {Step::handDown()});
    close();
}

void Switch11::close() {
    resetInput();
    complete(conditionType);
    after(1, [this] { cutIn<Fan9>(); });
}
