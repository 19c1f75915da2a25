/*
 * Finds where a piece may go and whether the rows are sorted. A piece travels any distance through
 * empty cells, sideways within its row and between rows only by PASSAGES.
 */
#include "minigames/SortingBoard.h"

#include <algorithm>
#include <span>

namespace {

constexpr int TOP = 0;
constexpr int MIDDLE = 1;
constexpr int BOTTOM = 2;

/// From one row to another. The last two lead up only.
constexpr std::array<std::pair<int, int>, 6> PASSAGES{{{2, 6}, {6, 2}, {7, 11}, {11, 7}, {5, 1}, {8, 4}}};

// Cells count from 1, so cell 4 is still in row 0 and cell 5 begins row 1.
int rowOf(int cell) {
    return (cell - 1) / SortingBoard::COLUMNS;
}

bool leadsTo(int from, int to) {
    if (rowOf(from) == rowOf(to)) {
        return to == from - 1 || to == from + 1;
    }
    return std::ranges::find(PASSAGES, std::pair{from, to}) != PASSAGES.end();
}

} // namespace

void SortingBoard::flood(int from, std::set<int>& reached) const {
    for (int to = 1; to <= CELLS; ++to) {
        // insert() tells whether the cell is new, which ends the recursion where passages lead in
        // a circle.
        if (at(to) == Piece::None && leadsTo(from, to) && reached.insert(to).second) {
            flood(to, reached);
        }
    }
}

std::set<int> SortingBoard::targets(int from) const {
    std::set<int> reached;
    flood(from, reached);
    // Filtered only after the flood, since a white piece may cross an outer row but not stop
    // there: with 7 taken, it gets from 8 over 4, 3 and 2 to 6.
    if (at(from) == Piece::White) {
        std::erase_if(reached, [](int cell) { return rowOf(cell) != MIDDLE; });
    }
    return reached;
}

void SortingBoard::move(int from, int to) {
    set(to, at(from));
    set(from, Piece::None);
}

bool SortingBoard::rowIs(int row, Piece piece) const {
    return std::ranges::count(std::span(cells_).subspan(static_cast<std::size_t>(row) * COLUMNS, COLUMNS), piece) ==
           COLUMNS;
}

bool SortingBoard::isCorrect() const {
    return (rowIs(TOP, Piece::Green) && rowIs(BOTTOM, Piece::Red)) ||
           (rowIs(TOP, Piece::Red) && rowIs(BOTTOM, Piece::Green));
}
