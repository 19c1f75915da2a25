/*
 * Works out which cells are free, and what stands in a piece's way, from the origins alone, so
 * putting or lifting a piece changes nothing else.
 */
#include "minigames/HexagonBoard.h"

#include <algorithm>

HexagonBoard::HexagonBoard(std::vector<Cells> solution) : solution_(std::move(solution)), origins_(solution_.size()) {
    for (Cells& piece : solution_) {
        // The lowest cell has to come first, because solvedOrigin() takes the front.
        std::ranges::sort(piece);
        cells_.insert(piece.begin(), piece.end());
    }
}

HexagonBoard::Cells HexagonBoard::covered(std::size_t piece, int origin) const {
    Cells cells = solution_.at(piece);
    for (int& cell : cells) {
        // A piece solved on 3, 4 and 8 with its origin at 5 moves by 2, and covers 5, 6 and 10.
        cell += origin - solvedOrigin(piece);
    }
    return cells;
}

std::set<int> HexagonBoard::freeCells() const {
    std::set<int> free = cells_;
    for (std::size_t piece = 0; piece < origins_.size(); ++piece) {
        if (const std::optional<int> origin = origins_[piece]) {
            for (const int cell : covered(piece, *origin)) {
                free.erase(cell);
            }
        }
    }
    return free;
}

// A piece that is still on the board gets in its own way, so it has to be lifted before a new
// place is tried.
std::optional<int> HexagonBoard::obstacle(std::size_t piece, int origin) const {
    const std::set<int> free = freeCells();
    for (const int cell : covered(piece, origin)) {
        if (!free.contains(cell)) {
            return cell;
        }
    }
    return {};
}
