/*
 * Works out rows, columns and positions from a cell's number and the grid's side.
 */
#include "minigames/SquareGrid.h"

SquareGrid SquareGrid::of(std::size_t cellCount) {
    // The cast drops the fraction, so 10 cells give a side of 3.
    return {static_cast<int>(std::sqrt(static_cast<double>(cellCount)))};
}

std::optional<int> SquareGrid::neighbour(int cell, Way way) const {
    const int row = cell / side + (way == Way::Down) - (way == Way::Up);
    const int column = cell % side + (way == Way::Right) - (way == Way::Left);
    if (row < 0 || row >= side || column < 0 || column >= side) {
        return {};
    }
    return row * side + column;
}

// Rows count downwards while y grows upwards: with side 3 and width 300, cell 5 lies at (250,
// 150).
engine::Vec2 SquareGrid::center(int cell, float width) const {
    const float pitch = width / static_cast<float>(side);
    const int row = cell / side;
    const int column = cell % side;
    return {(static_cast<float>(column) + 0.5f) * pitch, width - (static_cast<float>(row) + 0.5f) * pitch};
}
