#include "rooms/mechanisms/SequenceLock.h"

using namespace engine;

SequenceLock::SequenceLock(Conditions condition, std::span<const int> answer, int buttonCount, std::string_view prefix)
    : LockPanel(condition), recentPresses(answer.size()), answer_(answer), buttonCount_(buttonCount), prefix_(prefix) {}

void SequenceLock::build() {
    for (int number = 1; number <= buttonCount_; ++number) {
        setupButton(node(numbered(prefix_, number)), number);
    }
}

namespace {
constexpr float PRESS_TIME = 0.05f;
constexpr float PRESSED_SCALE = 0.9f;
/// As the clock's panel shakes, but only twice: a knock, not a success.
constexpr float RATTLE = 5;
constexpr float RATTLE_TIME = 0.1f;
constexpr int RATTLES = 2;
} // namespace

// A finger that slides off the button has still pressed it. A touch that began and ended in one step has not been
// seen pressed yet, so its release plays the press through first.
void SequenceLock::setupButton(Widget& button, int number) {
    if (plainTaps_) {
        onTap(numbered(prefix_, number), [this, number] { count(number); });
        return;
    }
    button.onTouch([this, &button, number](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::Moved) {
            return;
        }
        const bool pressed = phase == TouchPhase::Began;
        if (pressed && done(conditionType)) {
            return;
        }
        button.stopAllActions();
        const Action press = act::scaleTo(PRESS_TIME, PRESSED_SCALE);
        if (pressed) {
            button.run(press);
        } else if (button.scale() == PRESSED_SCALE) {
            button.run(act::scaleTo(PRESS_TIME, 1));
        } else {
            button.run({press, act::scaleTo(PRESS_TIME, 1)});
        }
        if (!pressed) {
            count(number);
        }
    });
}

void SequenceLock::count(int number) {
    if (knocksUntilReady_ && !prerequisite() && !done(conditionType)) {
        rattle();
        return;
    }
    if (acceptInput()) {
        onPressed(number);
        recentPresses.erase(recentPresses.begin());
        recentPresses.push_back(number);
    }
}

// One knock at a time: presses during a rattle are not heard again.
void SequenceLock::rattle() {
    Node& panel = front();
    if (panel.hasActions()) {
        return;
    }
    playEffect(Sounds::KNOCK);
    panel.run(act::repeat(
        act::sequence({act::moveBy(RATTLE_TIME, {-RATTLE, 0}), act::moveBy(RATTLE_TIME, {RATTLE, 0})}), RATTLES));
}

void SequenceLock::onPressed(int /*number*/) {
    playEffect(Sounds::VANITY_BTN);
}
