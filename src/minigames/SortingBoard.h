#pragma once

#include <array>
#include <compare>
#include <set>

/// The rules of the sorting game: three rows of four cells, numbered from 1 at the top left.
class SortingBoard {
public:
    enum class Piece { None, Green, White, Red };

    static constexpr int COLUMNS = 4;
    static constexpr int CELLS = 12;

    Piece at(int cell) const { return cells_.at(static_cast<std::size_t>(cell - 1)); }
    void set(int cell, Piece piece) { cells_.at(static_cast<std::size_t>(cell - 1)) = piece; }

    /// The cells on which the piece of this cell may stop.
    std::set<int> targets(int from) const;
    void move(int from, int to);
    /// One outer row is green, and the other red.
    bool isCorrect() const;

    // The checker mistakes a defaulted comparison for a null constant.
    auto operator<=>(const SortingBoard&) const = default; // NOLINT(modernize-use-nullptr)

private:
    void flood(int from, std::set<int>& reached) const;
    bool rowIs(int row, Piece piece) const;

    std::array<Piece, CELLS> cells_{};
};
