#include "minigames/HanoiBoard.h"

#include "Search.h"

#include <gtest/gtest.h>

namespace {

std::vector<HanoiBoard> successors(const HanoiBoard& board) {
    std::vector<HanoiBoard> boards;
    for (int from = 1; from <= HanoiBoard::PEGS; ++from) {
        const auto disk = board.getTopObject(from);
        for (int to = 1; disk && to <= HanoiBoard::PEGS; ++to) {
            if (board.canPut(*disk, to)) {
                boards.emplace_back(board).put(*disk, to);
            }
        }
    }
    return boards;
}

TEST(HanoiBoard, TakesThirtyOneMovesAndFifteenAfterTheHint) {
    EXPECT_EQ(fewestMoves(HanoiBoard::start(), successors), 31);
    EXPECT_EQ(fewestMoves(HanoiBoard::hint(), successors), 15);
}

} // namespace
