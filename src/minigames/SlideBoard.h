#pragma once

#include "minigames/SquareGrid.h"

#include <compare>
#include <vector>

/// The rules of the sliding tiles. Tiles count from 1, and the highest number is the blank.
class SlideBoard {
public:
    /// The tile in each cell.
    explicit SlideBoard(std::vector<int> order = {});
    // The checker mistakes a defaulted comparison for a null constant.
    auto operator<=>(const SlideBoard&) const = default; // NOLINT(modernize-use-nullptr)

    SquareGrid grid() const { return SquareGrid::of(order_.size()); }
    /// Whether the order fills a square with each tile once, and slides can bring every tile home.
    bool canBeSolved() const;
    int blank() const { return static_cast<int>(order_.size()); }
    int cellOf(int tile) const;

    /// Does nothing, and gives false, unless the blank lies next to the tile in that direction.
    bool slide(int tile, SquareGrid::Way way);
    bool isCorrect() const { return getCorrectCount() == blank(); }
    /// How many tiles are at home, from tile 1 up to the first that is not.
    int getCorrectCount() const;
    /// The hint that brings one more row home: 1 for the top row. The last two rows have none of their own.
    int hintStage() const;

private:
    std::vector<int> order_;
};
