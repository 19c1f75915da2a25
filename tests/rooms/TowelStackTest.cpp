/*
 * Checks the rules of the towel puzzle and, by a breadth-first search over its stacks, that the
 * can comes free after five moves and no fewer.
 */
#include "rooms/views01_04/TowelStack.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

/// The fewest moves that free the can, or -1.
int shortestSolution() {
    // Serves as queue and as memory at once: stacks are appended in order of their moves, so the
    // first one found free has the fewest. The search ends because no stack is entered twice.
    std::vector<std::pair<TowelStack, int>> seen{{TowelStack::start(), 0}};
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // A copy, not a reference, because emplace_back below may move the vector's elements.
        const auto [stack, moves] = seen[i];
        if (stack.isCanFree()) {
            return moves;
        }
        for (std::size_t from = 0; from < TowelStack::PLACES; ++from) {
            for (std::size_t to = 0; to < TowelStack::PLACES; ++to) {
                TowelStack next = stack;
                if (next.move(from, to) && std::ranges::count(seen, next, &std::pair<TowelStack, int>::first) == 0) {
                    seen.emplace_back(next, moves + 1);
                }
            }
        }
    }
    return -1;
}

} // namespace

TEST(TowelStack, TheCanIsFiveMovesAway) {
    EXPECT_EQ(shortestSolution(), 5);
}

TEST(TowelStack, RefusesWhatCouldNotBeStacked) {
    TowelStack stack = TowelStack::start();
    EXPECT_FALSE(stack.move(4, 14)) << "a towel rests on it";
    EXPECT_FALSE(stack.move(3, 14)) << "there is no towel";
    EXPECT_FALSE(stack.move(0, 1)) << "the place is taken";
    EXPECT_FALSE(stack.move(0, 8)) << "only one towel would carry it";
    EXPECT_FALSE(stack.move(13, 7)) << "it would have to carry itself";
    // A refused move must leave the stack as it was, which also lets the checks above share one
    // stack.
    EXPECT_EQ(stack, TowelStack::start());
}
