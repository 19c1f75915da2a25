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
    void build() override;
    bool isAnswerSet() const override { return std::ranges::equal(recentPresses, answer_); }

    void setupButton(engine::Widget& button, int number);
    /// Lets a press be heard or seen.
    virtual void onPressed(int number);

    std::vector<int> recentPresses;

private:
    std::span<const int> answer_;
    int buttonCount_;
    std::string prefix_;
};
