/*
 * Checks the rules of the dango board and, by searching every reachable position, the length of
 * the shipped levels. level() reads a board out of a screen layout, and successors() gives
 * fewestMoves() the boards one move away. The small hand-made boards then pin down what a run is,
 * where it may go and when a skewer is finished.
 */
#include "minigames/DangoBoard.h"

#include "Levels.h"
#include "Search.h"

#include <gtest/gtest.h>

namespace {

/// The layouts list each skewer's dango from the bottom up.
DangoBoard level(int number, std::size_t skewerCount) {
    std::vector<DangoBoard::Skewer> skewers(skewerCount);
    for (const auto& dango :
         findInScreen("DangoPuzzle_" + std::to_string(number), R"re(data-tag="(\d+)" data-picture="dango_(\w+))re")) {
        // Tags count from 1, so tag 2 goes to index 1. Appending keeps the layout's order, which
        // makes the last entry the top one. Skewers that no tag names stay empty, which is how a
        // count of six adds the spare.
        skewers.at(std::stoul(dango[0]) - 1).push_back(dango[1]);
    }
    return DangoBoard(skewers);
}

std::vector<DangoBoard> successors(const DangoBoard& board) {
    std::vector<DangoBoard> boards;
    for (int from = 0; from < board.skewerCount(); ++from) {
        // An empty skewer has no run to move, so the condition on its count ends the loop before
        // canPut() is asked.
        for (int to = 0; board.count(from) > 0 && to < board.skewerCount(); ++to) {
            if (board.canPut(from, to) && board.fits(from, to)) {
                // The move is made on a copy. The search still needs the board it came from.
                boards.emplace_back(board).moveRun(from, to);
            }
        }
    }
    return boards;
}

TEST(DangoBoard, EachLevelIsLongerThanTheLastAndNeedsNoSpareSkewer) {
    int number = 0;
    for (const int moves : {7, 10, 13}) {
        SCOPED_TRACE(++number);
        // The hint lines up six skewers, the spare one coming in from off screen.
        const auto skewers = findInScreen("DangoPuzzle_" + std::to_string(number),
                                          R"re(data-name="\d+"[^>]*data-picture="dango_skewer.png" x="(\d+)")re");
        ASSERT_EQ(skewers.size(), 6u);
        EXPECT_GE(std::stoi(skewers.back()[0]), 640);
        // Five skewers leave out the spare, so finding a way here proves that the level can be
        // solved without it.
        EXPECT_EQ(fewestMoves(level(number, 5), successors), moves);
        // An unsolvable board gives an empty optional, which compares as less than 0, so this also
        // checks that there is a way at all.
        EXPECT_GT(fewestMoves(level(number, 6), successors), 0);
    }
}

TEST(DangoBoard, ARunMovesWholeOntoItsKindOrAnEmptySkewer) {
    // The last entry is the top. Skewer 0 has a run of two "a". Skewer 1 matches but already holds
    // three, and five do not fit. Skewer 2 is topped by another kind, skewer 3 is empty, and
    // skewer 4 takes nothing more although its kind matches.
    const DangoBoard board({{"b", "a", "a"}, {"b", "b", "a"}, {"b"}, {}, {"a", "a", "a", "a"}});
    EXPECT_EQ(board.runLength(0), 2);
    EXPECT_TRUE(board.canPut(0, 1));
    EXPECT_FALSE(board.fits(0, 1));
    EXPECT_FALSE(board.canPut(0, 2));
    EXPECT_TRUE(board.canPut(0, 3) && board.fits(0, 3));
    EXPECT_FALSE(board.canPut(0, 4));
}

TEST(DangoBoard, ASkewerIsFinishedWithThreeOrFourAlike) {
    EXPECT_TRUE(DangoBoard({{"a", "a", "a"}, {}, {"b", "b", "b", "b"}}).isCorrect());
    // One kind spread over two skewers is not finished, nor is a run of three with another kind
    // under it.
    EXPECT_FALSE(DangoBoard({{"a", "a", "a"}, {"a"}}).isCorrect());
    EXPECT_FALSE(DangoBoard({{"b", "a", "a", "a"}, {}}).isCorrect());
}

} // namespace
