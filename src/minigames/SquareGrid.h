#pragma once

#include "engine/Geometry.h"

#include <optional>

/// Cells of a square, counted from 0, row by row from the top left.
struct SquareGrid {
    enum class Way { Down, Right, Left, Up };

    /// The largest grid that so many cells can fill.
    static SquareGrid of(std::size_t cellCount);

    std::optional<int> neighbour(int cell, Way way) const;
    /// Where a cell lies when the grid covers a square of this width.
    engine::Vec2 center(int cell, float width) const;

    int side = 0;
};
