/*
 * Gives every button the same press handler and keeps the latest presses in a window as long as
 * the answer. Each press pushes the oldest out, so a wrong start needs no reset. The window starts
 * as zeros, which no button has as its number.
 */
#include "rooms/common/SequenceLock.h"

using namespace engine;

SequenceLock::SequenceLock(Conditions condition, std::span<const int> answer, int buttonCount)
    : LockPanel(condition), recentPresses(answer.size()), answer_(answer), buttonCount_(buttonCount) {}

void SequenceLock::build() {
    for (int number = 1; number <= buttonCount_; ++number) {
        setupButton(node(std::to_string(number)), number);
    }
}

// A finger that slides off the button has still pressed it.
void SequenceLock::setupButton(Widget& button, int number) {
    button.onTouch([this, &button, number](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::Moved) {
            return;
        }
        const bool pressed = phase == TouchPhase::Began;
        // Only a new press is refused once solved: a release still passes, so that a button held
        // down grows back.
        if (pressed && done(conditionType)) {
            return;
        }
        // A quick release comes before the shrinking ends, and the two scalings would fight.
        button.stopAllActions();
        button.run(act::scaleTo(0.05f, pressed ? 0.9f : 1));
        if (!pressed && acceptInput()) {
            // Runs before the number enters recentPresses.
            onPressed(number);
            recentPresses.erase(recentPresses.begin());
            recentPresses.push_back(number);
        }
    });
}

void SequenceLock::onPressed(int /*number*/) {
    playEffect(Sounds::VANITY_BTN);
}
