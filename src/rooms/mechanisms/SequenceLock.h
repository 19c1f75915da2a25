#pragma once

#include "rooms/mechanisms/LockPanel.h"

#include <Answers.h>
#include <algorithm>
#include <span>
#include <string>
#include <string_view>

/// A lock whose buttons "1", "2", ... (or "touch_1", "touch_2", ... with that prefix) have to be pressed in order.
/// Only the latest presses of one visit count.
class SequenceLock : public LockPanel {
protected:
    SequenceLock(Conditions condition, std::span<const int> answer, int buttonCount, std::string_view prefix = "");
    /// Buttons that are plain tap spots: they do not give under the finger, a press counts only where the finger
    /// leaves the button, and not while the touch lock holds.
    void usePlainTaps() { plainTaps_ = true; }
    /// Until its prerequisite, a press knocks and rattles the panel and counts for nothing, so that the lock is seen
    /// to wait for something rather than to be wrong.
    void knocksUntilReady() { knocksUntilReady_ = true; }
    void build() override;
    bool isAnswerSet() const override { return std::ranges::equal(recentPresses, answer_); }

    void setupButton(engine::Widget& button, int number);
    /// Lets a press be heard or seen.
    virtual void onPressed(int number);

    std::vector<int> recentPresses;

private:
    void count(int number);
    void rattle();

    std::span<const int> answer_;
    int buttonCount_;
    std::string prefix_;
    bool plainTaps_ = false;
    bool knocksUntilReady_ = false;
};
