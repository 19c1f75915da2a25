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
