/*
 * Draws lines on a star board as a finger would and compares what each pair's line has become. The
 * shipped hints are drawn as locked lines on the shipped grids, which shows that they fit
 * together; the remaining tests use a board four boxes wide. Boxes count from 1, row by row, and
 * pairs count from 1 in the order their stars are given.
 */
#include "minigames/StarBoard.h"

#include "Levels.h"
#include "minigames/NumberList.h"

#include <gtest/gtest.h>

namespace {

using Line = StarBoard::Line;

StarBoard grid(const std::string& name, int side) {
    std::vector<StarBoard::Stars> stars;
    // The two stars of a pair stand on adjoining lines of the screen file, the one marked _1
    // first, and the pattern relies on that.
    for (const auto& pair : findInScreen(name, R"re(_1" data-tag="(\d+)".*\n.*_2" data-tag="(\d+))re")) {
        stars.push_back({std::stoi(pair[0]), std::stoi(pair[1])});
    }
    return StarBoard(side, stars);
}

void draw(StarBoard& board, const Line& boxes) {
    // boxes must not be empty, since front is read. The loop paints the first box again, so a tap
    // is a stroke of one box.
    board.beginStroke(boxes.front());
    for (const int box : boxes) {
        board.paint(box);
    }
    board.endStroke();
}

TEST(StarBoard, TheHintsLinesJoinTheLayoutsStarsAndFillEachGrid) {
    const CsvData table = shippedTable("StarLine_Hint.csv");
    for (auto [board, row] : {std::pair{grid("StarLine_5_1", 5), "501"}, {grid("StarLine_6_2", 6), "602"}}) {
        for (int pair = 1; pair <= board.side(); ++pair) {
            // Checked before each line, so the board may not count as clear until the last pair is
            // joined.
            EXPECT_FALSE(board.isClear());
            const Line line = numberList(table, row, std::to_string(pair));
            board.drawLocked(line);
            EXPECT_EQ(board.line(pair), line) << row;
        }
        EXPECT_TRUE(board.isClear()) << row;
    }
}

TEST(StarBoard, Strokes) {
    struct Case {
        const char* what;
        std::vector<Line> strokes;
        Line first;
        Line second;
    };
    // A . . A
    // . . . .
    // B . . B
    // . . . .
    const Case cases[] = {
        {"the twin ends the stroke", {{1, 2, 3, 4, 8}}, {1, 2, 3, 4}, {}},
        {"an empty box starts nothing", {{2, 3}}, {}, {}},
        {"a tap on a star erases its line", {{1, 2, 3}, {4}}, {}, {}},
        {"going back cuts the line", {{1, 2, 6, 7, 3, 2}}, {1, 2}, {}},
        {"a box out of reach is passed over", {{1, 2, 7, 6}}, {1, 2, 6}, {}},
        {"another pair's star is refused", {{1, 5, 9}}, {1, 5}, {}},
        {"crossing erases the other line", {{1, 2, 6, 7}, {9, 10, 6}}, {}, {9, 10, 6}},
        {"the open end is taken up again", {{1, 2}, {2, 3, 4}}, {1, 2, 3, 4}, {}},
        {"a line taken up again ends at either twin", {{4, 3}, {3, 2, 1, 5}}, {4, 3, 2, 1}, {}},
        {"it may go back to its own star and on", {{4, 3}, {3, 4, 8}}, {4, 8}, {}},
        {"a row's end does not lead to the next row's start", {{4, 5}, {9, 8}}, {}, {}},
        {"a former end cannot fork the line", {{1, 2}, {2, 3}, {2, 6}}, {1, 2, 3}, {}},
    };
    for (const Case& test : cases) {
        // A fresh board for each case. With four to a row, 4 and 5 are neighbors in number but not
        // on the grid.
        StarBoard board(4, {{1, 4}, {9, 12}});
        for (const Line& stroke : test.strokes) {
            draw(board, stroke);
        }
        EXPECT_EQ(board.line(1), test.first) << test.what;
        EXPECT_EQ(board.line(2), test.second) << test.what;
    }
}

TEST(StarBoard, AHintsLineIsNeitherCrossedNorErased) {
    StarBoard board(4, {{1, 4}, {9, 12}});
    const Line hint{1, 2, 6, 7, 3, 4};
    board.drawLocked(hint);
    // Box 6 lies on the hint, so the stroke gets no further than 10.
    draw(board, {9, 10, 6});
    draw(board, {1});
    EXPECT_EQ(board.line(1), hint);
    EXPECT_EQ(board.line(2), (Line{9, 10}));
}

TEST(StarBoard, AHintErasesOnlyThePlayersLinesThatItCuts) {
    struct Case {
        const char* what;
        Line hint;
        Line second;
        Line third;
    };
    // A . . A
    // . . . .
    // B . . B
    // C . . C
    const Case cases[] = {
        {"a hint beside the lines keeps them", {1, 2, 3, 4}, {9, 5, 6, 7, 8, 12}, {13, 14, 15, 16}},
        {"a hint through a line erases it alone", {1, 5, 6, 2, 3, 4}, {}, {13, 14, 15, 16}},
    };
    for (const Case& test : cases) {
        StarBoard board(4, {{1, 4}, {9, 12}, {13, 16}});
        draw(board, {1, 2});
        draw(board, {9, 5, 6, 7, 8, 12});
        draw(board, {13, 14, 15, 16});
        board.drawLocked(test.hint);
        EXPECT_EQ(board.line(1), test.hint) << test.what;
        EXPECT_EQ(board.line(2), test.second) << test.what;
        EXPECT_EQ(board.line(3), test.third) << test.what;
    }
}

} // namespace
