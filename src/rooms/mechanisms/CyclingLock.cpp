/*
 * Steps each button through its states by writing straight into the shared input span, which
 * isAnswerSet compares with the answer as LockPanel polls. A tap passes through acceptInput first,
 * which restarts the quiet wait and refuses once the condition is done. Half-set states therefore
 * outlast the close-up, until close resets them.
 */
#include "rooms/mechanisms/CyclingLock.h"

using namespace engine;

void CyclingLock::setupButtons(std::string_view prefix) {
    for (std::size_t index = 0; index < setting_.input.size(); ++index) {
        setupButton(node(numbered(prefix, static_cast<int>(index) + 1)), static_cast<int>(index));
    }
}

void CyclingLock::setupButton(Widget& button, int index) {
    int& state = setting_.input[index];
    showState(button, index, state);
    setWidgetEvent(button, [this, &button, index, &state] {
        if (acceptInput()) {
            const int last = isLastFree() ? setting_.last : setting_.last - 1;
            // The >= also catches a button left on a last state that is not free: with last 5 and
            // wrapTo 1, state 5 is above 4 and goes to 1.
            state = state >= last ? setting_.wrapTo : state + 1;
            showState(button, index, state);
            playEffect(stepSound(state));
            if (turnTime() > 0) {
                button.setTouchEnabled(false);
                button.run(
                    act::sequence({act::delay(turnTime()), act::call([&button] { button.setTouchEnabled(true); })}));
            }
        }
    });
}

void CyclingLock::showState(Widget& button, int index, int state) const {
    if (setting_.face == Face::Digits) {
        dynamic_cast<Button&>(button).title().setText(std::to_string(state));
        return;
    }
    if (setting_.face == Face::Symbols) {
        const std::string_view row = setting_.rows[index];
        // States count from 1, so state 3 takes the character at offset 2.
        dynamic_cast<Button&>(button).title().setText(std::string(row.substr(static_cast<std::size_t>(state) - 1, 1)));
        return;
    }
    for (int picture = 1; picture <= setting_.last; ++picture) {
        button.child(std::to_string(picture)).setVisible(picture == state);
    }
}

void CyclingLock::close() {
    // Only the stored states go back; the buttons are not redrawn and keep showing the answer
    // while the panel leaves.
    resetInput();
    LockPanel::close();
}

void CyclingLock::resetInput() {
    std::ranges::copy(setting_.reset, setting_.input.begin());
}
