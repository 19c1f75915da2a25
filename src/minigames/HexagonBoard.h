#pragma once

#include <optional>
#include <set>
#include <vector>

/// The rules of the hexagon tiling. Cells are numbered so that moving a piece adds the same to each of its cells.
class HexagonBoard {
public:
    using Cells = std::vector<int>;

    HexagonBoard() = default;
    /// Each piece by the cells that it covers in the solution. Together they are the board, which starts empty.
    explicit HexagonBoard(std::vector<Cells> solution);

    const std::set<int>& cells() const { return cells_; }
    /// A piece's origin is its lowest cell.
    int solvedOrigin(std::size_t piece) const { return solution_.at(piece).front(); }
    /// None while the piece is off the board.
    std::optional<int> placedAt(std::size_t piece) const { return origins_.at(piece); }

    Cells covered(std::size_t piece, int origin) const;
    /// The first cell under the piece that is taken, or off the board.
    std::optional<int> obstacle(std::size_t piece, int origin) const;
    void put(std::size_t piece, int origin) { origins_.at(piece) = origin; }
    void lift(std::size_t piece) { origins_.at(piece).reset(); }
    bool isCorrect() const { return freeCells().empty(); }

private:
    std::set<int> freeCells() const;

    std::vector<Cells> solution_;
    std::set<int> cells_;
    std::vector<std::optional<int>> origins_;
};
