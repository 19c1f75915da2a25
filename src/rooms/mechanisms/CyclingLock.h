#pragma once

#include "rooms/mechanisms/LockPanel.h"

#include <Answers.h>
#include <algorithm>
#include <span>
#include <string_view>

/// A lock whose buttons "1", "2", ... each step through a round of states.
class CyclingLock : public LockPanel {
protected:
    enum class Face {
        Pictures, ///< State n shows the button's child named n; state 0 shows none.
        Digits,   ///< The button's title is its state.
        Symbols,  ///< The button's title is symbol n of its row, counted from 1.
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
        /// For `Face::Symbols`: one row of symbols for each button.
        std::span<const std::string_view> rows = {};
    };

    CyclingLock(Conditions condition, const Setting& setting) : LockPanel(condition), setting_(setting) {}
    void build() override { setupButtons(""); }
    /// Binds the buttons whose paths start so.
    void setupButtons(std::string_view prefix);
    bool isAnswerSet() const override { return std::ranges::equal(setting_.input, setting_.answer); }
    void close() override;
    void resetInput();
    /// Heard at each step of a button.
    virtual const char* inputSound() const { return Sounds::VANITY_BTN; }
    /// Heard as a button reaches the state; a lock whose states sound apart says so here.
    virtual const char* stepSound(int /*state*/) const { return inputSound(); }
    /// Whether the story has freed the last state yet. Until then a button wraps one state earlier, and a button left
    /// on the last state from before goes back at its next tap.
    virtual bool isLastFree() const { return true; }
    /// How long a button takes to turn to its next state, during which it takes no tap.
    virtual float turnTime() const { return 0; }

private:
    void setupButton(engine::Widget& button, int index);
    void showState(engine::Widget& button, int index, int state) const;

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

template <const auto& Rows>
constexpr bool rowsHaveOneLength() {
    return std::ranges::all_of(Rows, [](std::string_view row) { return row.size() == Rows.front().size(); });
}

/// Each button steps through its row of symbols, one character each. States count from 1, the first symbol.
template <class Self, const auto& Answer, const auto& Rows>
class SymbolLock : public Screen<Self, CyclingLock> {
    static_assert(Rows.size() == Answer.size() && rowsHaveOneLength<Rows>());
    static constexpr int SYMBOLS = static_cast<int>(Rows.front().size());
    static_assert(answerLiesWithin<Answer>(1, SYMBOLS));

public:
    static constexpr auto CORRECT_PASSWORDS = Answer;
    static constexpr auto DEFAULT_PASSWORDS = answerFilledWith<Answer>(1);
    static inline auto& currentPasswords =
        Screen<Self, CyclingLock>::kept("currentPasswords", Lifetime::Process, DEFAULT_PASSWORDS);

protected:
    explicit SymbolLock(Conditions condition)
        : Screen<Self, CyclingLock>(condition, {CyclingLock::Face::Symbols, 1, SYMBOLS, 1, CORRECT_PASSWORDS,
                                                DEFAULT_PASSWORDS, currentPasswords, Rows}) {}
};
