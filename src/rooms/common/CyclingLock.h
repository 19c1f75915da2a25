#pragma once

#include "rooms/common/LockPanel.h"

#include <Answers.h>
#include <algorithm>
#include <span>

/// A lock whose buttons "1", "2", ... each step through a round of states.
class CyclingLock : public LockPanel {
protected:
    enum class Face {
        Pictures, ///< State n shows the button's child named n; state 0 shows none.
        Digits,   ///< The button's title is its state.
    };
    struct Setting {
        Face face;
        /// A button goes from `last` back to `wrapTo`. Where that is above `first`, the state of the reset shows only
        /// until the button's first tap.
        int first;
        int last;
        int wrapTo;
        std::span<const int> answer;
        std::span<const int> reset;
        /// Outlives the close-up, and a new game: only the lock's opening resets it.
        std::span<int> input;
    };

    CyclingLock(Conditions condition, const Setting& setting) : LockPanel(condition), setting_(setting) {}
    void build() override { setupButtons(""); }
    /// Binds the buttons whose paths start so.
    void setupButtons(std::string_view prefix);
    bool isAnswerSet() const override { return std::ranges::equal(setting_.input, setting_.answer); }
    void close() override;
    void resetInput();

private:
    void setupButton(engine::Widget& button, int& state);
    void showState(engine::Widget& button, int state) const;

    Setting setting_;
};

template <const auto& Answer>
constexpr auto answerFilledWith(int state) {
    auto states = Answer;
    states.fill(state);
    return states;
}

template <const auto& Answer>
constexpr bool answerLiesWithin(int first, int last) {
    return std::ranges::all_of(Answer, [=](int state) { return state >= first && state <= last; });
}

template <class Self, const auto& Answer, int First, int Last, int WrapTo = First>
class BarLock : public Screen<Self, CyclingLock> {
    static_assert(answerLiesWithin<Answer>(First, Last));
    static_assert(WrapTo >= First && WrapTo <= Last);

public:
    static constexpr auto CORRECT_BAR_LIST = Answer;
    static constexpr auto DEFAULT_BAR_LIST = answerFilledWith<Answer>(First);
    static inline auto& currentBarList =
        Screen<Self, CyclingLock>::kept("currentBarList", Lifetime::Process, DEFAULT_BAR_LIST);

protected:
    explicit BarLock(Conditions condition)
        : Screen<Self, CyclingLock>(condition, {CyclingLock::Face::Pictures, First, Last, WrapTo, CORRECT_BAR_LIST,
                                                DEFAULT_BAR_LIST, currentBarList}) {}
};

template <class Self, const auto& Answer>
class DialLock : public Screen<Self, CyclingLock> {
    static_assert(answerLiesWithin<Answer>(0, 9));

public:
    static constexpr auto CORRECT_PASSWORDS = Answer;
    static constexpr auto DEFAULT_PASSWORDS = answerFilledWith<Answer>(0);
    static inline auto& currentPasswords =
        Screen<Self, CyclingLock>::kept("currentPasswords", Lifetime::Process, DEFAULT_PASSWORDS);

protected:
    explicit DialLock(Conditions condition)
        : Screen<Self, CyclingLock>(condition, {CyclingLock::Face::Digits, 0, 9, 0, CORRECT_PASSWORDS,
                                                DEFAULT_PASSWORDS, currentPasswords}) {}
};
