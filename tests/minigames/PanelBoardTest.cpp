/*
 * Checks that the shipped panel puzzle is solved by its hint, that isSolvedBy() refuses start and
 * hint pairs that do not belong together, and which cells a turn changes. The first test plays the
 * hint tap by tap on the table's own data, and the others use fixed boards.
 */
#include "minigames/PanelBoard.h"

#include "Levels.h"
#include "minigames/NumberList.h"

#include <gtest/gtest.h>

namespace {

TEST(PanelBoard, TheHintsTapsSolveTheStartAndNoneIsSpare) {
    const CsvData table = shippedTable("PanelGame.csv");
    const std::vector<int> start = numberList(table, "1", "setup");
    const std::vector<int> taps = numberList(table, "1", "hint");
    ASSERT_EQ(start.size(), 9u);
    PanelBoard board({start.begin(), start.end()});
    for (int cell = 0; cell < 9; ++cell) {
        if (taps.at(static_cast<std::size_t>(cell)) == 1) {
            // Asked before every tap, so a hint that reaches the solution early fails, as its
            // remaining taps would be spare.
            EXPECT_FALSE(board.isCorrect());
            board.turn(cell);
        }
    }
    EXPECT_TRUE(board.isCorrect());
}

TEST(PanelBoard, IsSolvedByTheHintsTapsAndByNothingLess) {
    const std::vector<bool> start{false, false, false, true, true, true, false, true, false};
    // Taps on cells 0, 2, 4 and 7. From 000/111/010 they lead to 110/011/010, 101/010/010,
    // 111/101/000 and at last 111/111/111.
    const std::vector<int> taps{1, 0, 1, 0, 1, 0, 0, 1, 0};
    EXPECT_TRUE(PanelBoard(start).isSolvedBy(taps));
    const struct {
        const char* what;
        std::vector<bool> start;
        std::vector<int> taps;
    } refused[] = {
        {"a tap short", start, {1, 0, 1, 0, 1, 0, 0, 0, 0}},
        {"a tap that is no tap", start, {1, 0, 1, 0, 1, 0, 0, 2, 0}},
        {"too few taps", start, {1, 0, 1, 0, 1, 0, 0, 1}},
        {"too few cells", {false, false, false, true, true, true, false, true}, taps},
        {"solved before a tap", std::vector<bool>(9, true), std::vector<int>(9)},
    };
    for (const auto& [what, cells, hint] : refused) {
        EXPECT_FALSE(PanelBoard(cells).isSolvedBy(hint)) << what;
    }
}

TEST(PanelBoard, ATurnStopsAtTheEdges) {
    PanelBoard board(std::vector<bool>(9));
    // A turn returns the cells it changed: below, right, left, above and then itself, without
    // those off the board. Cell 3 follows cell 2 in number but lies in the next row, so neither
    // turns the other.
    EXPECT_EQ(board.turn(2), (std::vector{5, 1, 2}));
    EXPECT_EQ(board.turn(3), (std::vector{6, 4, 0, 3}));
    EXPECT_EQ(board.turn(4), (std::vector{7, 5, 3, 1, 4}));
}

} // namespace
