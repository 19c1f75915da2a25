/*
 * Proves that the shipped hexagon puzzle has exactly one solution, both from the start and after
 * the hint, and that moving a piece does not distort it. The pieces are read from the screen
 * layout in their solved places. The first test fills the board by trying every piece on every
 * cell, and the second compares cell numbers with positions on the screen.
 */
#include "minigames/HexagonBoard.h"

#include "Levels.h"

#include <gtest/gtest.h>

namespace {

constexpr std::size_t PIECES = 11;
// Pieces 0 to 7 are loose and 8 to 10 are fixed. The search relies on the loose ones coming first.
constexpr std::size_t LOOSE = 8;

std::vector<HexagonBoard::Cells> shippedPieces() {
    std::vector<HexagonBoard::Cells> pieces;
    // The first group is filled for a name like "item3" and empty for a bare number. An item opens
    // a new piece and the numbers after it are its cells, so item1, 4, 5, item2, 8 gives {4, 5}
    // and {8}.
    for (const auto& name : findInScreen("HaxagonPuzzle10", R"re(data-name="(item)?(\d+)")re")) {
        if (name[0].empty()) {
            pieces.back().push_back(std::stoi(name[1]));
        } else {
            pieces.emplace_back();
        }
    }
    return pieces;
}

/// The fixed pieces and the first `hinted` loose ones lie in place.
HexagonBoard shipped(std::size_t hinted) {
    HexagonBoard board(shippedPieces());
    for (std::size_t piece = 0; piece < PIECES; ++piece) {
        // With 5 hinted, pieces 0 to 4 and 8 to 10 are put down, which leaves 5, 6 and 7 to the
        // search.
        if (piece < hinted || piece >= LOOSE) {
            EXPECT_FALSE(board.obstacle(piece, board.solvedOrigin(piece)));
            board.put(piece, board.solvedOrigin(piece));
        }
    }
    return board;
}

int countSolutions(HexagonBoard& board, std::size_t piece) {
    // All loose pieces lie on the board by now, and the fixed ones were put there by shipped().
    if (piece == LOOSE) {
        return board.isCorrect() ? 1 : 0;
    }
    int solutions = 0;
    for (const int cell : board.cells()) {
        if (!board.obstacle(piece, cell)) {
            board.put(piece, cell);
            solutions += countSolutions(board, piece + 1);
            // Undoes the put, so that the next cell is tried on the same board. Without it the
            // piece would stand in its own way.
            board.lift(piece);
        }
    }
    return solutions;
}

TEST(HexagonBoard, HasOneSolutionFromTheStartAndFromTheHint) {
    ASSERT_EQ(shippedPieces().size(), PIECES);
    for (const std::size_t hinted : {0U, 5U}) {
        HexagonBoard board = shipped(hinted);
        EXPECT_FALSE(board.isCorrect());
        EXPECT_EQ(countSolutions(board, hinted), 1);
    }
}

TEST(HexagonBoard, KeepsAPieceInShapeWhereverItFits) {
    std::map<int, std::pair<int, int>> places;
    for (const auto& cell : findInScreen("HaxagonPuzzle", R"re(data-name="(\d+)"[^>]* x="(\d+)" y="(\d+)")re")) {
        places[std::stoi(cell[0])] = {std::stoi(cell[1]), std::stoi(cell[2])};
    }
    // The offset on the screen between two cells. at() throws if a number has no place in the
    // layout.
    const auto step = [&](int from, int to) {
        return std::pair{places.at(to).first - places.at(from).first, places.at(to).second - places.at(from).second};
    };
    const auto pieces = shippedPieces();
    // Nothing lies on this board, so a piece can be refused only for the board's own shape and not
    // for its neighbours.
    const HexagonBoard empty(pieces);
    ASSERT_EQ(empty.cells().size(), places.size());
    for (std::size_t piece = 0; piece < PIECES; ++piece) {
        const int first = empty.solvedOrigin(piece);
        for (const int origin : empty.cells()) {
            // Where the piece does not fit, an empty list takes its place and the origin is passed
            // over.
            for (const int cell : empty.obstacle(piece, origin) ? HexagonBoard::Cells{} : pieces[piece]) {
                // A piece moves by adding the same number to all its cells. With a solved origin
                // of 4, its cell 9 becomes 11 on origin 6. The step from 6 to 11 must then look
                // the same on the screen as the one from 4 to 9, or the piece would change its
                // shape.
                EXPECT_EQ(step(origin, origin + cell - first), step(first, cell)) << piece << " on " << origin;
            }
        }
    }
}

} // namespace
