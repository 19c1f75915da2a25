/*
 * Checks the pattern lock on its own, without a scene or a phone window. A small driver feeds it
 * finger places in the order join, then judge, and hands back the first verdict that ends the
 * trace. The cases cover the answers, the reach of a dot, the edge of the area and the choice
 * between two near dots. The last test checks the phone's real answer for the properties the
 * lock's rules rely on.
 */
#include "items/PatternLock.h"
#include "items/Phone.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::Vec2;
using Pattern = PatternLock::Pattern;
using Verdict = PatternLock::Verdict;

// 1 2 3
// 4 5 6
// 7 8 9, a hundred apart, in a screen whose y is up.
PatternLock grid() {
    // Row 0 lies highest, so dot 1 is at (100, 300), dot 5 at (200, 200) and dot 9 at (300, 100).
    std::vector<Vec2> dots;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            dots.push_back({100.f + 100 * column, 300.f - 100 * row});
        }
    }
    // The second answer is the first one backwards. The reach is 50, and the area runs from 50 to
    // 350 on both axes, being given as a corner and a size.
    return {dots, {{4, 1, 2, 5, 3, 6, 9, 8, 7}, {7, 8, 9, 6, 3, 5, 2, 1, 4}}, 50, {50, 50, 300, 300}};
}

// A trace as the phone makes one: it begins on a dot, and each move joins at most one more.
Verdict trace(PatternLock& lock, int first, const std::vector<Vec2>& moves) {
    lock.join(first);
    for (const Vec2 finger : moves) {
        // Joining comes before judging, so the move that reaches the ninth dot also gets the
        // verdict on it.
        if (const auto next = lock.nextDot(finger)) {
            lock.join(*next);
        }
        // Moves after a verdict are not made, just as the trace ends there.
        if (const Verdict verdict = lock.judge(finger); verdict != Verdict::Tracing) {
            return verdict;
        }
    }
    return Verdict::Tracing;
}

std::vector<Vec2> over(const PatternLock& lock, const Pattern& dots) {
    std::vector<Vec2> places;
    std::ranges::transform(dots, std::back_inserter(places), [&](int dot) { return lock.place(dot); });
    return places;
}

TEST(PatternLock, Traces) {
    struct Case {
        const char* what;
        int first;
        std::vector<Vec2> moves;
        Pattern joined;
        Verdict verdict;
    };
    const PatternLock dots = grid();
    // Between dots 4 and 1, the place (100, 250) is exactly 50 from both and joins nothing, while
    // (100, 250.1) is 49.9 from dot 1 and joins it. The last case begins in a way no answer does
    // and still has no verdict after eight dots, as the order is judged when all nine are joined.
    const Case cases[] = {
        {"the answer opens", 4, over(dots, {1, 2, 5, 3, 6, 9, 8, 7}), {4, 1, 2, 5, 3, 6, 9, 8, 7}, Verdict::Right},
        {"so does any other answer",
         7,
         over(dots, {8, 9, 6, 3, 5, 2, 1, 4}),
         {7, 8, 9, 6, 3, 5, 2, 1, 4},
         Verdict::Right},
        {"nine dots in another order are wrong",
         1,
         over(dots, {2, 3, 6, 5, 4, 7, 8, 9}),
         {1, 2, 3, 6, 5, 4, 7, 8, 9},
         Verdict::Wrong},
        {"a joined dot does not join again", 4, over(dots, {1, 4, 1, 2}), {4, 1, 2}, Verdict::Tracing},
        {"a dot at the reach is not joined", 4, {{100, 250}}, {4}, Verdict::Tracing},
        {"a dot within it is", 4, {{100, 250}, {100, 250.1f}}, {4, 1}, Verdict::Tracing},
        {"the border of the area is inside", 5, {{50, 50}, {350, 350}}, {5}, Verdict::Tracing},
        {"leaving the area is wrong", 5, {{200, 200}, {200, 45}}, {5}, Verdict::Wrong},
        {"a dot joins before the trace is judged",
         1,
         over(dots, {2, 3, 6, 5, 4, 7, 8}),
         {1, 2, 3, 6, 5, 4, 7, 8},
         Verdict::Tracing},
    };
    for (const Case& test : cases) {
        PatternLock lock = grid();
        EXPECT_EQ(trace(lock, test.first, test.moves), test.verdict) << test.what;
        EXPECT_EQ(lock.trace(), test.joined) << test.what;
    }
}

TEST(PatternLock, TheFirstDotInTheirOrderIsJoinedWhenTwoAreInReach) {
    // At (50, 0) dot 1 is exactly at the reach, dot 2 is 20 away and dot 3 is 10 away. Dot 2 is
    // given first although dot 3 is nearer, because the dots are tried in their order.
    PatternLock lock({{0, 0}, {30, 0}, {60, 0}}, {{1, 3, 2}}, 50, {-100, -100, 200, 200});
    EXPECT_EQ(lock.nextDot({50, 0}), 2);
    lock.join(2);
    EXPECT_EQ(lock.nextDot({50, 0}), 3);
    lock.join(3);
    EXPECT_EQ(lock.nextDot({50, 0}), std::nullopt);
    EXPECT_EQ(lock.judge({50, 0}), Verdict::Tracing);
    // Joined without a finger near it, to fill the trace as 2, 3, 1. That is full but not the
    // answer 1, 3, 2.
    lock.join(1);
    EXPECT_EQ(lock.judge({50, 0}), Verdict::Wrong);
    lock.clear();
    EXPECT_FALSE(lock.isTracing());
    // (90, 0) is 30 from dot 3 and 60 from dot 2, so the trace skips the middle dot and becomes 1,
    // 3, 2. It comes out right only if clear() dropped the old dots.
    EXPECT_EQ(trace(lock, 1, {{90, 0}, {30, 0}}), Verdict::Right);
}

TEST(PatternLock, ThePhonesAnswerJoinsEachDotOnceAndReadsTheSameBackwards) {
    Pattern dots(Phone::PASSWORD.begin(), Phone::PASSWORD.end());
    // Sorting makes the order irrelevant. A dot missing or given twice would show as a difference
    // from 1 to 9.
    std::ranges::sort(dots);
    EXPECT_EQ(dots, (Pattern{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(std::equal(Phone::PASSWORD.begin(), Phone::PASSWORD.end(), Phone::PASSWORD_REVERS.rbegin()));
}

} // namespace
