#pragma once

#include "minigames/SquareGrid.h"

#include <vector>

/// The rules of the panel game: which cells lie face up.
class PanelBoard {
public:
    explicit PanelBoard(std::vector<bool> faceUp = {});

    SquareGrid grid() const { return SquareGrid::of(faceUp_.size()); }
    bool isFaceUp(int cell) const { return faceUp_.at(static_cast<std::size_t>(cell)); }
    std::vector<int> getAdjacentTiles(int cell) const;
    /// Turns the cell and its neighbours over, and gives them all.
    std::vector<int> turn(int cell);
    bool isCorrect() const;
    /// Whether tapping each cell whose item is 1 solves it, where it is not solved yet.
    bool isSolvedBy(const std::vector<int>& taps) const;

private:
    std::vector<bool> faceUp_;
};
