#include "minigames/SlideBoard.h"

#include "Levels.h"
#include "Search.h"
#include "minigames/NumberList.h"

#include <gtest/gtest.h>

namespace {

using enum SquareGrid::Way;

SlideBoard dealt(const std::string& file, const char* row) {
    return SlideBoard(numberList(shippedTable(file), row, "9"));
}

std::vector<SlideBoard> successors(const SlideBoard& board) {
    std::vector<SlideBoard> boards;
    for (int tile = 1; tile < board.blank(); ++tile) {
        for (const SquareGrid::Way way : {Down, Right, Left, Up}) {
            if (SlideBoard next = board; next.slide(tile, way)) {
                boards.push_back(next);
            }
        }
    }
    return boards;
}

TEST(SlideBoard, EachHintLeadsCloserToThePicture) {
    const SlideBoard start = dealt("Puzzle_random.csv", "1");
    const SlideBoard firstHint = dealt("Puzzle_hint.csv", "1");
    const SlideBoard secondHint = dealt("Puzzle_hint.csv", "2");
    EXPECT_EQ(fewestMoves(start, successors), 14);
    EXPECT_EQ(fewestMoves(firstHint, successors), 8);
    EXPECT_EQ(fewestMoves(secondHint, successors), 3);
    EXPECT_EQ(start.hintStage(), 1);
    EXPECT_EQ(firstHint.hintStage(), 2);
    EXPECT_EQ(SlideBoard({1, 2, 3, 4, 5, 6, 9, 7, 8}).hintStage(), 2);
}

TEST(SlideBoard, ATileMovesOnlyTowardsTheBlankBesideIt) {
    SlideBoard board({1, 2, 3, 9, 4, 5, 7, 8, 6});
    EXPECT_FALSE(board.slide(3, Right)) << "round the end of a row";
    EXPECT_FALSE(board.slide(5, Left));
    EXPECT_FALSE(board.slide(4, Up));
    EXPECT_TRUE(board.slide(4, Left));
}

} // namespace
