#include "minigames/SlideBoard.h"

#include <algorithm>

SlideBoard::SlideBoard(std::vector<int> order) : order_(std::move(order)) {}

int SlideBoard::cellOf(int tile) const {
    return static_cast<int>(std::ranges::find(order_, tile) - order_.begin());
}

bool SlideBoard::slide(int tile, SquareGrid::Way way) {
    if (grid().neighbour(cellOf(tile), way) != cellOf(blank())) {
        return false;
    }
    std::iter_swap(std::ranges::find(order_, tile), std::ranges::find(order_, blank()));
    return true;
}

int SlideBoard::getCorrectCount() const {
    int count = 0;
    while (count < blank() && cellOf(count + 1) == count) {
        ++count;
    }
    return count;
}

int SlideBoard::hintStage() const {
    const int side = grid().side;
    return std::min(getCorrectCount() / side + 1, side - 1);
}

// A slide along a row keeps the order of the other tiles. One across rows moves a tile past side - 1 others, and the
// blank to the next row: on an odd side the parity of the tiles' order never changes, on an even side it changes with
// the blank's row.
bool SlideBoard::canBeSolved() const {
    const int side = grid().side;
    const auto cells = static_cast<std::size_t>(side);
    if (order_.empty() || cells * cells != order_.size()) {
        return false;
    }
    std::vector<int> sorted = order_;
    std::ranges::sort(sorted);
    for (int tile = 1; tile <= blank(); ++tile) {
        if (sorted[static_cast<std::size_t>(tile - 1)] != tile) {
            return false;
        }
    }
    int inversions = 0;
    for (std::size_t first = 0; first < order_.size(); ++first) {
        for (std::size_t second = first + 1; second < order_.size(); ++second) {
            inversions += order_[first] != blank() && order_[second] != blank() && order_[first] > order_[second];
        }
    }
    const int blankRowFromBottom = side - cellOf(blank()) / side;
    return side % 2 == 1 ? inversions % 2 == 0 : (inversions + blankRowFromBottom) % 2 == 1;
}
