/*
 * Checks the sliding puzzle's moves, its test for solvable deals and the distance of each shipped
 * deal from the picture. A breadth-first search over successors() serves as the independent
 * measure for both distance and solvability. The last test covers the step before play, where a
 * saved level is used if it fits and otherwise replaced by the shipped one.
 */
#include "minigames/SlideBoard.h"

#include "Levels.h"
#include "Search.h"
#include "minigames/NumberList.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using enum SquareGrid::Way;

SlideBoard dealt(const std::string& file, const char* row) {
    return SlideBoard(numberList(shippedTable(file), row, "9"));
}

std::vector<SlideBoard> successors(const SlideBoard& board) {
    std::vector<SlideBoard> boards;
    // The blank is the highest number, so the tiles are all those below it.
    for (int tile = 1; tile < board.blank(); ++tile) {
        for (const SquareGrid::Way way : {Down, Right, Left, Up}) {
            // The slide is tried on a copy, and its result tells whether the tile moved. Wrong
            // tiles and ways are thus sorted out by the rule under test itself.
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
    // Two slides from the picture, with 7 and then 8 going left, and the stage is still 2.
    EXPECT_EQ(SlideBoard({1, 2, 3, 4, 5, 6, 9, 7, 8}).hintStage(), 2);
}

TEST(SlideBoard, ATileMovesOnlyTowardsTheBlankBesideIt) {
    // The rows are 1 2 3, blank 4 5 and 7 8 6. Tile 3 is next to the blank by number but sits at
    // the end of the row above. Tile 5 shares its row but not its side, and tile 4 touches it but
    // can only go left.
    SlideBoard board({1, 2, 3, 9, 4, 5, 7, 8, 6});
    EXPECT_FALSE(board.slide(3, Right)) << "round the end of a row";
    EXPECT_FALSE(board.slide(5, Left));
    EXPECT_FALSE(board.slide(4, Up));
    EXPECT_TRUE(board.slide(4, Left));
}

} // namespace

namespace {

TEST(SlideBoard, CanBeSolvedWhereASearchFindsTheWay) {
    // Every deal of the small square, on which the blank's row counts too, against a search.
    std::vector<int> order{1, 2, 3, 4};
    do {
        const SlideBoard board(order);
        EXPECT_EQ(board.canBeSolved(), fewestMoves(board, successors).has_value()) << board.cellOf(4);
    } while (std::next_permutation(order.begin(), order.end()));

    for (const char* row : {"1", "2"}) {
        EXPECT_TRUE(dealt("Puzzle_hint.csv", row).canBeSolved());
    }
    EXPECT_TRUE(dealt("Puzzle_random.csv", "1").canBeSolved());
    const struct {
        const char* what;
        std::vector<int> order;
    } refused[] = {
        {"two tiles swapped", {2, 1, 3, 4, 5, 6, 7, 8, 9}},
        {"a tile twice", {1, 1, 3, 4, 5, 6, 7, 8, 9}},
        {"a tile out of range", {0, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"too few to fill the square", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"none", {}},
    };
    for (const auto& [what, order] : refused) {
        EXPECT_FALSE(SlideBoard(order).canBeSolved()) << what;
    }
}

TEST(Levels, ASavedLevelThatDoesNotFitGivesWayToTheShippedOne) {
    const CsvData shipped("Puzzle_random.csv", "id,9\n1,6|5|2|1|3|8|4|7|9");
    // Being solvable also implies the right count and range of numbers, so this one question
    // covers every way a saved row can be spoilt.
    const auto fits = [](const Level& level) { return SlideBoard(level.front()).canBeSolved(); };
    const auto read = [&](const std::string& saved) {
        return checkedLevel(CsvData("Puzzle_random.csv", saved), shipped, "1", {"9"}, fits).front();
    };
    // This deal is one slide from the picture and differs from the shipped one, so getting it back
    // shows that the saved level was used.
    EXPECT_EQ(read("id,9\n1,1|2|3|4|5|6|7|9|8"), (std::vector{1, 2, 3, 4, 5, 6, 7, 9, 8}));
    // In turn: a last number left empty, two tiles swapped, a value that is no number, a row with
    // another id, a column with another name and a row that is too short.
    for (const char* saved : {"id,9\n1,1|2|3|4|5|6|7|8|", "id,9\n1,1|2|3|4|5|6|8|7|9", "id,9\n1,1|2|3|4|5|6|7|8|x9",
                              "id,9\n2,1|2|3|4|5|6|7|9|8", "id,8\n1,1|2|3|4|5|6|7|9|8", "id,9\n1,1|2|3|4|5|6|7|8"}) {
        EXPECT_EQ(read(saved), (std::vector{6, 5, 2, 1, 3, 8, 4, 7, 9})) << saved;
    }
}

} // namespace
