/*
 * Measures how long the tower puzzle is and checks that its two screen layouts show the same
 * positions as the code. The search takes its moves from successors(). drawn() rebuilds a board
 * from the coordinates in a layout and, on the way, checks the order, width and height of the
 * buckets.
 */
#include "minigames/HanoiBoard.h"

#include "Levels.h"
#include "Search.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The layouts count y downwards and the stack is counted upwards, so a height is this minus the
// layout's y.
constexpr int SCREEN_HEIGHT = 1385;
constexpr int STACK_Y = 520;

std::vector<HanoiBoard> successors(const HanoiBoard& board) {
    std::vector<HanoiBoard> boards;
    for (int from = 1; from <= HanoiBoard::PEGS; ++from) {
        const auto disk = board.getTopObject(from);
        // An empty peg has no top disk, and the test of `disk` then ends the loop before it is
        // dereferenced.
        for (int to = 1; disk && to <= HanoiBoard::PEGS; ++to) {
            if (board.canPut(*disk, to)) {
                boards.emplace_back(board).put(*disk, to);
            }
        }
    }
    return boards;
}

/// The board that a layout draws, checking that its buckets are stacked as the game stacks them.
HanoiBoard drawn(const std::string& screen) {
    // For each peg, the left edge of its touch area and the first x beyond its right edge.
    std::map<int, std::pair<int, int>> pegs;
    for (const auto& area : findInScreen(screen, R"re(data-name="touch(\d)"[^>]* x="(\d+)"[^>]* width="(\d+)")re")) {
        pegs[std::stoi(area[0])] = {std::stoi(area[1]), std::stoi(area[1]) + std::stoi(area[2])};
    }
    EXPECT_EQ(pegs.size(), static_cast<std::size_t>(HanoiBoard::PEGS)) << screen;

    // Just a board to begin with. Each put() below moves a disk to the peg it is drawn on.
    HanoiBoard board = HanoiBoard::start();
    std::map<int, int> height;
    int lastWidth = 0;
    // The groups are the number, the width, the height, x and y, in this order.
    const auto disks =
        findInScreen(screen, R"re(data-name="(\d+)"[^>]*data-box="\d+ \d+ (\d+) (\d+)"[^>]* x="(\d+)" y="(\d+)")re");
    EXPECT_EQ(disks.size(), static_cast<std::size_t>(HanoiBoard::DISKS)) << screen;
    // The layouts list the buckets from the widest down.
    for (const auto& disk : disks) {
        const int number = std::stoi(disk[0]);
        const int width = std::stoi(disk[1]);
        const int x = std::stoi(disk[3]);
        // Widths must fall strictly. This order also means that a bucket is met after those
        // beneath it, which the running height below relies on.
        EXPECT_TRUE(lastWidth == 0 || width < lastWidth) << screen << ": bucket " << number;
        lastWidth = width;
        for (const auto& [peg, span] : pegs) {
            if (x >= span.first && x < span.second) {
                board.put(number, peg);
                // The lowest bucket of a peg must have y 865 in the layout, as 1385 - 865 = 520.
                // If it is 60 high, the next one must be at 805, giving 580.
                EXPECT_EQ(SCREEN_HEIGHT - std::stoi(disk[4]), STACK_Y + height[peg]) << screen << ": bucket " << number;
                height[peg] += std::stoi(disk[2]);
            }
        }
    }
    return board;
}

TEST(HanoiBoard, TakesThirtyOneMovesAndFifteenAfterTheHint) {
    // 31 is 2^5 - 1, the least for a tower of five on three pegs, and 15 is 2^4 - 1, the least for
    // a tower of four.
    EXPECT_EQ(fewestMoves(HanoiBoard::start(), successors), 31);
    EXPECT_EQ(fewestMoves(HanoiBoard::hint(), successors), 15);
}

TEST(HanoiBoard, IsDrawnAsTheGameCountsIt) {
    EXPECT_EQ(drawn("TowerOfHanoi1"), HanoiBoard::start());
    EXPECT_EQ(drawn("TowerOfHanoi1_Hint"), HanoiBoard::hint());
}

} // namespace
