/*
 * Keeps which cells lie face up, where a tap turns a cell together with its neighbours and the
 * game is won once no cell lies face down.
 */
#include "minigames/PanelBoard.h"

#include <algorithm>
#include <functional>

PanelBoard::PanelBoard(std::vector<bool> faceUp) : faceUp_(std::move(faceUp)) {}

std::vector<int> PanelBoard::getAdjacentTiles(int cell) const {
    using enum SquareGrid::Way;
    std::vector<int> cells;
    for (const SquareGrid::Way way : {Down, Right, Left, Up}) {
        if (const std::optional<int> neighbour = grid().neighbour(cell, way)) {
            cells.push_back(*neighbour);
        }
    }
    return cells;
}

std::vector<int> PanelBoard::turn(int cell) {
    std::vector<int> cells = getAdjacentTiles(cell);
    cells.push_back(cell);
    for (const int turned : cells) {
        faceUp_.at(static_cast<std::size_t>(turned)).flip();
    }
    return cells;
}

bool PanelBoard::isCorrect() const {
    return std::ranges::all_of(faceUp_, std::identity{});
}

bool PanelBoard::isSolvedBy(const std::vector<int>& taps) const {
    const auto side = static_cast<std::size_t>(grid().side);
    // An empty board counts as correct, so it is refused here along with one that is already
    // solved or is not square.
    if (isCorrect() || side * side != faceUp_.size() || taps.size() != faceUp_.size()) {
        return false;
    }
    PanelBoard board = *this;
    // Turning a cell twice restores it, so neither the order of the taps nor a second tap on a
    // cell could add a solution: a 0 or 1 for each cell is enough.
    for (std::size_t cell = 0; cell < taps.size(); ++cell) {
        if (taps[cell] != 0 && taps[cell] != 1) {
            return false;
        }
        if (taps[cell] == 1) {
            board.turn(static_cast<int>(cell));
        }
    }
    return board.isCorrect();
}
