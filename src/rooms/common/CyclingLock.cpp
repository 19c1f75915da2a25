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
            state = state == setting_.last ? setting_.wrapTo : state + 1;
            setting_.face == Face::Turns ? turn(button, state) : showState(button, state);
            playEffect(Sounds::VANITY_BTN);
        }
    });
}

namespace {
constexpr float QUARTER = 90;
constexpr float TURN_TIME = 0.1f;
} // namespace

void CyclingLock::showStates(std::span<const int> states, std::string_view prefix) {
    for (std::size_t index = 0; index < states.size(); ++index) {
        showState(node(numbered(prefix, static_cast<int>(index) + 1)), states[index]);
    }
}

void CyclingLock::turn(Widget& button, int state) const {
    button.setTouchEnabled(false);
    // A wrap turns on by one more quarter too, and lands where the first state is drawn.
    button.child("1").run({act::rotateBy(TURN_TIME, QUARTER), act::call([this, &button, state] {
                               showState(button, state);
                               button.setTouchEnabled(true);
                           })});
}

void CyclingLock::showState(Widget& button, int state) const {
    if (setting_.face == Face::Turns) {
        button.child("1").setRotation(static_cast<float>(state - setting_.first) * QUARTER);
        return;
    }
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

void CyclingLock::resetInput() {
    std::ranges::copy(setting_.reset, setting_.input.begin());
}
