/*
 * Steps a button's state on at each accepted tap and shows it as a digit or a picture. The states
 * live in setting_.input, where isAnswerSet compares them with the answer.
 */
#include "rooms/common/CyclingLock.h"

using namespace engine;

void CyclingLock::setupButtons(std::string_view prefix) {
    for (std::size_t index = 0; index < setting_.input.size(); ++index) {
        setupButton(node(numbered(prefix, static_cast<int>(index) + 1)), setting_.input[index]);
    }
}

void CyclingLock::setupButton(Widget& button, int& state) {
    showState(button, state);
    setWidgetEvent(button, [this, &button, &state] {
        if (acceptInput()) {
            // With last 4 and wrapTo 1, a button goes 3, 4, 1.
            state = state == setting_.last ? setting_.wrapTo : state + 1;
            showState(button, state);
            playEffect(Sounds::VANITY_BTN);
        }
    });
}

void CyclingLock::showState(Widget& button, int state) const {
    if (setting_.face == Face::Digits) {
        dynamic_cast<Button&>(button).title().setText(std::to_string(state));
        return;
    }
    for (int picture = 1; picture <= setting_.last; ++picture) {
        button.child(std::to_string(picture)).setVisible(picture == state);
    }
}

void CyclingLock::close() {
    resetInput();
    LockPanel::close();
}

// Only the stored states change; the buttons keep their faces until showState runs again.
void CyclingLock::resetInput() {
    std::ranges::copy(setting_.reset, setting_.input.begin());
}
