/*
 * Checks the sorting puzzle in two ways: a search over shipped layouts counts the fewest moves,
 * and small boards written as strings pin down where a piece may go and what counts as solved. The
 * search walks from board to board through successors, so a wrong target can show up in the counts
 * as well.
 */
#include "minigames/SortingBoard.h"

#include "Levels.h"
#include "Search.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Piece = SortingBoard::Piece;

SortingBoard boardOf(std::string_view cells) {
    SortingBoard board;
    int cell = 0;
    for (const char letter : cells) {
        // The letter's index in the string becomes the piece, so .GWR has to follow the order of
        // the enumerators. Cells count from 1.
        board.set(++cell, static_cast<Piece>(std::string_view(".GWR").find(letter)));
    }
    return board;
}

SortingBoard shipped(const std::string& screen) {
    const std::map<std::string, Piece> kinds{
        {"65aa65", Piece::Green}, {"ffffff", Piece::White}, {"da4141", Piece::Red}};
    SortingBoard board;
    for (const auto& bottle : findInScreen(screen, R"(data-name="obj_(\d+)[^>]*data-tint="#(\w+))")) {
        // An unknown tint throws here, so a new color cannot slip by as a gap.
        board.set(std::stoi(bottle[0]), kinds.at(bottle[1]));
    }
    return board;
}

std::vector<SortingBoard> successors(const SortingBoard& board) {
    std::vector<SortingBoard> boards;
    for (int from = 1; from <= SortingBoard::CELLS; ++from) {
        if (board.at(from) != Piece::None) {
            for (const int to : board.targets(from)) {
                // emplace_back gives the new copy, so the move leaves board as it was for the next
                // target.
                boards.emplace_back(board).move(from, to);
            }
        }
    }
    return boards;
}

TEST(SortingBoard, TakesThirteenMovesAndSevenAfterTheHint) {
    EXPECT_EQ(fewestMoves(shipped("SortingGame_1"), successors), 13);
    EXPECT_EQ(fewestMoves(shipped("SortingGame_2"), successors), 7);
}

TEST(SortingBoard, KeepsToThePassages) {
    const struct {
        const char* cells;
        int from;
        std::set<int> targets;
    } cases[] = {
        // The outer gaps lead up, but not down.
        {".RR.GRRG....", 5, {1}},
        {".RR.GRRG....", 8, {4}},
        {"GRRR........", 1, {}},
        {"RRRG........", 4, {}},
        // Walls, and the one way out of the bottom row.
        {"RRGR........", 3, {}},
        {"RRRR....GRRR", 9, {}},
        {"RRRR....RRGR", 11, {5, 6, 7, 8}},
        // White passes through an outer row, but cannot stop there.
        {"R...R.RWRRRR", 8, {6}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(boardOf(each.cells).targets(each.from), each.targets) << each.cells << " from " << each.from;
    }
}

TEST(SortingBoard, IsSolvedEitherWayUp) {
    EXPECT_TRUE(boardOf("GGGGW...RRRR").isCorrect());
    EXPECT_TRUE(boardOf("RRRR..W.GGGG").isCorrect());
    // One red is still in the middle row, at cell 7.
    EXPECT_FALSE(boardOf("GGGGW.R.RR.R").isCorrect());
}

} // namespace
